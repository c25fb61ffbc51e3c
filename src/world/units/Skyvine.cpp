/*
 * Shows one of the tree's models at a time and keeps the two touch colliders fitted to it. A
 * change of grade and a change of scale both end in `FitColliders`, which measures whichever model
 * is active at that moment. The bubble's place is read from a marker inside that same model. The
 * mesh states work on the renderers gathered once, on waking.
 */
#include "world/units/Skyvine.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "world/units/MeshStates.h"

namespace {

// Shares of the tree's height. The stem's is slim, to leave the friends beneath the crown within reach.
constexpr float CROWN_RADIUS = 0.42f;
// The floor below takes over for trees under 3.125 high, as 0.5 / 0.16 = 3.125.
constexpr float STEM_WIDTH = 0.16f;
/// Even a sprout is wide enough to rub.
constexpr float NARROWEST_STEM = 0.5f;

} // namespace

void Skyvine::OnAwake() {
    // Gives triggers a target before the first `ChangeSVModel`.
    if (!Models.empty() && Models.front()) SVAnimator = Models.front()->Get<Animator>();
    SkyvineMeshRenderer = MeshStates::RenderersUnder(Owner());
}

void Skyvine::ChangeSVModel(int grade) {
    // Grades count from 1 and the list from 0, so grade 3 shows `Models[2]`. A grade without a
    // model hides them all and leaves `SVAnimator` on the last one chosen.
    for (int i = 0; i < std::ssize(Models); ++i) {
        Models[i]->SetActive(grade == i + 1);
        if (grade == i + 1) SVAnimator = Models[i]->Get<Animator>();
    }
    // Has to follow the loop, since it looks for the active model. With none active, the colliders
    // keep their last size.
    FitColliders();
}

Node* Skyvine::GetActiveModel() const {
    for (Node* model : Models) {
        if (model->IsActive()) return model;
    }
    return nullptr;
}

const Node* Skyvine::BubbleAnchor() const {
    const Node* model = GetActiveModel();
    const SBPos* marker = model ? model->GetInChildren<SBPos>() : nullptr;
    return marker ? &marker->Owner() : nullptr;
}

Vec3 Skyvine::GetSBLocalPos_ActiveModel() const {
    const Node* anchor = BubbleAnchor();
    return anchor ? anchor->LocalPosition() + anchor->Parent()->LocalPosition() : Vec3(0);
}

Quat Skyvine::GetSBLocalRot_ActiveModel() const {
    const Node* anchor = BubbleAnchor();
    return anchor ? anchor->LocalRotation() * anchor->Parent()->LocalRotation() : NO_ROTATION;
}

void Skyvine::SetAnimatorTrigger(std::string_view name) {
    if (SVAnimator) SVAnimator->SetTrigger(name);
}

void Skyvine::SetScale(Vec3 scale) {
    if (ScaleRoot) ScaleRoot->SetLocalScale(scale);
    FitColliders();
}

void Skyvine::FitColliders() {
    const Node* model = GetActiveModel();
    const auto* renderer = model ? model->Get<MeshRenderer>() : nullptr;
    if (!renderer || !StemCollider || !CrownCollider) return;

    // Rest bounds do not move with the animation, so neither do the colliders. A model 5 high at
    // scale 2 gives a height of 10 and a stem 1.6 wide, centred at 5.
    const float height = renderer->GetModel()->RestBounds().Max.y * ScaleRoot->LocalScale().y;
    const float width = std::max(height * STEM_WIDTH, NARROWEST_STEM);
    StemCollider->Size = {width, height, width};
    StemCollider->Center = UP * height / 2.0f;
    CrownCollider->Radius = height * CROWN_RADIUS;
    // The crown reaches a little over the top: at height 10 its radius is 4.2 and its centre 10 -
    // 3.57 = 6.43, so it ends at 10.63.
    CrownCollider->Center = UP * (height - CrownCollider->Radius * 0.85f);
}

void Skyvine::SetAppearMesh() {
    MeshStates::Apply(SkyvineMeshRenderer, Materials::STANDARD);
}

void Skyvine::SetBlindMesh() {
    MeshStates::Apply(SkyvineMeshRenderer, Materials::BLACK);
}

void Skyvine::SetHazyMesh() {
    MeshStates::Apply(SkyvineMeshRenderer, Materials::RED);
}
