#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Animator;
class BoxCollider;
class MeshRenderer;
class SphereCollider;

/// Marks where the speech bubble sits in a grade's model.
class SBPos : public Component {};

/// The tree's view: one model for each grade, of which one shows.
class Skyvine : public Component {
public:
    /// Grade 0 hides every model.
    void ChangeSVModel(int grade);
    virtual Node* GetActiveModel() const;
    Vec3 GetSBLocalPos_ActiveModel() const;
    Quat GetSBLocalRot_ActiveModel() const;

    virtual void SetAnimatorTrigger(std::string_view name);
    virtual void SetScale(Vec3 scale);
    virtual void SetAppearMesh();
    virtual void SetBlindMesh();
    virtual void SetHazyMesh();

    std::vector<Handle<Node>> Models;
    /// Grows within a grade.
    Handle<Node> ScaleRoot;
    /// Where the tree can be touched; both follow the shown model.
    Handle<BoxCollider> StemCollider;
    Handle<SphereCollider> CrownCollider;
    std::vector<Handle<MeshRenderer>> SkyvineMeshRenderer;

protected:
    void OnAwake() override;

private:
    const Node* BubbleAnchor() const;
    void FitColliders();

    Handle<Animator> SVAnimator;
};
