#pragma once

#include <functional>

#include "world/units/IGLevelUpObject.h"

class Skyvine;

/// The tree. Its level sets the worth of every tap, and every 150 levels it takes the model of the next grade.
class IGSkyvine : public IGLevelUpObject {
public:
    using CameraCallback = std::function<void(Node* target, bool isLoadTRS)>;
    using CameraCallback_Dest =
        std::function<void(Node* target, Node* destination, int modelGrade, bool shiftLeft, bool isLoadTRS)>;
    using CameraCallback_Manual = std::function<void(Node* target, int modelGrade, bool shiftLeft)>;

    static constexpr int INDEX = 1;
    /// Marks the real tree, which alone is wired to the game manager, the camera and the drop pool.
    static constexpr std::string_view TAG = "Skyvine";

    /// From 1 to 20.
    int ModelGrade() const;
    Node* GetActiveModel() const;
    std::string GetLocalName() const override;
    Enum_TechTargetType GetTechTargetType() const override { return Enum_TechTargetType::Skyvine; }

    void OnCreate() override;
    double GetLevelUpCost() const override;
    void OnLevelUp() override;
    /// Rubbing the tree yields green.
    void OnDrag() override;
    virtual void OnClickShopObject();
    /// Jumps to the next grade, or from the last ones back to the first.
    void SetLevelForce_Dev();

    void PlayPop();
    void Eff_GrownUpByGrade();

    // Places in the world.
    Vec3 GetMainResDropPos_Auto() const;
    Vec3 GetLeafDropPos() const;
    Vec3 GetBoxDropPos() const;
    /// Halfway between the camera and the tree.
    Vec3 GetDropPos() const;
    float GetZoomValue_BySVGrade() const;
    float GetHeight_BySVGrade() const { return 0; }

    void ReCreateResPool(bool isForce) { ReCreateResPool(ModelGrade(), isForce); }
    void ReCreateResPool(int grade, bool isForce);
    void OnSVGradeChange(int grade) { ReCreateResPool(grade, false); }

    /// Opens the bubble and frames the tree to the left of its panel.
    void ActiveSpeechBubble();
    void OnReleaseSpeechBubble();
    /// Frames the tree, beside its panel while the bubble is open.
    void ResetPrismCamera();

    std::function<void(int grade, float scale, bool isDayTime, bool isForce)> OnRecreateResPool;
    CameraCallback ClickerCameraCallBack;
    CameraCallback_Dest ClickerCameraCallBackDest;
    CameraCallback_Manual ClickerCameraCallBackManual;

private:
    void CelebrateLevelCap();
    void ChangeSVModelByLevel();
    void SetSpeechBubblePos_ByGrade();
    void ScaleByLevel();
    void FrameCamera(bool shiftLeft);
    void ReportLevel() const;
    Vec3 ModelPosition() const;

    Handle<Skyvine> SkyvineRoot;
    /// The grade whose model is shown.
    int PrevGrade = -1;
};
