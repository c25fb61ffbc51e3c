#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Animator;
class MeshRenderer;

/// The figure of a friend: what the garden's `ZQCharacter` and the shop's `ShopCharacter` have in common.
class Character : public Component {
public:
    virtual bool IsFreeze() const { return frozen; }
    virtual void SetIsFreeze(bool value) { frozen = value; }
    virtual void Initialize(int uniqIndex, int groupID, float speedFactor);
    virtual bool SetDestination(Vec3 /*destination*/) { return true; }

    virtual void SetOriginMesh();
    virtual void SetBlackMesh();
    virtual void SetRedMesh();
    virtual void SetGrayMesh();
    virtual void PlayVoice() {}
    void SetAnimationMove(bool isMove);
    const std::vector<Handle<MeshRenderer>>& GetAdditionalRenderers() const { return AdditionalRenderers; }

    Handle<Animator> CharacterAnimator;
    Handle<MeshRenderer> CharacterMeshRenderer;
    /// These follow the main renderer's material.
    std::vector<Handle<MeshRenderer>> AdditionalRenderers;
    /// The half-size by which previews are fitted; 0 measures the model.
    float ManualBoundsSize = 0;
    bool Is3DPreview = false;
    bool IsMoving = false;
    float Speed = 0;
    /// Half the side of the square in which a wanderer picks its next destination.
    float RangeDistance = 0;
    float RotSpeed = 0;
    /// A group behaviour drives the figure, so it does not wander.
    bool IsUniqueBehavior = false;
    int UniqIndex = 0;
    int GroupID = 0;

protected:
    /// Starts a pause of 5 to 10 seconds before the figure's next idea.
    void RestartMoveTimer();
    bool IsMoveDue() const;

    double CoolTimeToMoveRandom = 0;
    float NextMovePeriod = 0;

private:
    void SetMeshState(std::string_view materialKey);

    bool frozen = false;
};

/// The figure of a shop preview, which walks on the spot and rests by turns.
class ShopCharacter : public Character {
public:
    void Initialize(int uniqIndex, int groupID, float speedFactor) override;
    void CopyFrom(MeshRenderer* main, const std::vector<Handle<MeshRenderer>>& additional, float manualBoundsSize);
    /// Scales the figure to the size of a shop row's picture.
    void ResizeMeshBound();

protected:
    void OnAwake() override { RestartMoveTimer(); }
    void OnFrame() override;
};
