#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "flow/camera/CloseUpSight.h"
#include "flow/camera/ZQCameraBase.h"

class IGSkyvine;
class ZQCameraClicker;
class ZQCameraOrbital;

/// Owns the six rigs and passes the main camera between them. A new rig starts where the old one stood and eases to
/// its own goal. A move to a missing target switches the rig and nothing more.
class ZQCameraManager : public Component {
public:
    enum Slot { FREE_FLY, STATIC, ORBITAL, CLICKER, FIXED_TARGET, FIXED_FOLLOW, SLOT_COUNT };

    static inline Handle<ZQCameraManager> Instance;

    void ChangeCamera(int index, bool IsSavePrevTRS = false);
    int NowIndex() const { return NowCamera->Index; }
    eCameraMode NowMode() const { return NowCamera->CameraMode; }

    // The garden's camera. With `isLoadPrevTRS` it keeps its own last angles and distance; `shiftTarget` leaves the
    // right of the view free for a panel.

    void SetCamera_Clicker(Node* targetObject, bool isLoadPrevTRS);
    void SetCamera_ClickerDest(Node* target, const Node* destTRS);
    void SetCamera_ClickerDestYOffset(Node* target, const Node* destTRS, int modelGrade, bool shiftTarget,
                                      bool isLoadPrevTRS);
    /// Frames the tree as its grade asks.
    void SetCamera_ClickerManual(Node* target, int modelGrade, bool shiftTarget);
    /// Sticks to a moving target.
    void SetCamera_ClickerStork(Node* target, float Zoom, float YAngle);
    void SetCamera_ClickerRestore();
    void SetCamera_TreeClicker();
    /// Lets the tree ask for its framing.
    void Initialize_CallBack(IGSkyvine* tree);

    // The photo mode's camera

    /// Without a target it looks at the tree.
    void SetCamera_LookAround(Node* target, bool isLoadPrevTRS);
    void SetCamera_LookAround(Node* target, const Node* destTRS);
    void MoveCameraToFitObject_TargetFixed(Node* targetObject, bool isLoadPrevTRS);

    // Fixed poses

    void MoveTo_Pos_Static(Node* target, std::function<void(bool)> onArrival = {});
    void MoveTo_Pos_Piano() { MoveTo_Pos_Static(CameraPos_Piano); }
    void MoveTo_Pos_Intro() { MoveTo_Pos_Static(CameraPos_Intro); }
    /// Shows the penguin's lobby on arrival.
    void MoveTo_Pos_Penguin();
    /// Rides on the point given to `SetCamerasParent` for the fixed-follow slot.
    void Attach_PosTo_Penguin();
    void SetCamerasParent(int index, Node* parentsTransform);

    float GetCameraZoom() const { return NowCamera->GetZoom(); }
    Vec3 GetWorldPos() const;
    Quat GetRotation() const;
    float GetCameraZoom_BySVGrade(int SkyvineGrade) const;
    float GetXOrbitAngle() const { return NowCamera->GetXOrbitAngle(); }
    float GetYOrbitAngle() const { return NowCamera->GetYOrbitAngle(); }
    std::string GetCameraTargetName() const { return NowCamera->GetCameraTargetName(); }
    static Vec3 CalcCameraPos_FromAngleZoomTarget(float YAngle, float TargetYOffset, float zoom);

    Handle<Camera> MainCamera;
    std::array<Handle<ZQCameraBase>, SLOT_COUNT> Cameras;
    Handle<ZQCameraBase> NowCamera;
    Handle<Node> PrevCameraTransform;
    Handle<Node> CameraPos_Piano;
    Handle<Node> CameraPos_Penguin;
    Handle<Node> CameraPos_Intro;
    // The tree's framing, indexed by its grade; a grade past the end takes the last entry.
    std::vector<float> SVCamYOffset;
    std::vector<float> SVCamZOffset;
    std::vector<float> SVCamZoom;
    std::vector<float> SVCamZoomMin;
    std::vector<float> SVCamZoomMax;
    std::vector<float> SVCamYAngle;
    Handle<Node> PrevTargetObject;

    void OnAwake() override;
    void OnLateFrame() override;

private:
    /// Makes the slot current; null when a rig of another kind sits there.
    template <class Rig>
    Rig* SwitchTo(Slot slot);
    ZQCameraClicker* SwitchToClicker(bool isFixedFollow = false);
    ZQCameraOrbital* SwitchToOrbital();

    CloseUpSight sight;
};
