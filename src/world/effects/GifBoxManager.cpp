/*
 * Lends out gift boxes from a queue and takes them back once they open. A box is filled while
 * hidden, shown after its delay, counts down in fixed steps, then releases its drops, pays through
 * its callback and returns itself to the pool. Stow is the common way into the idle state, for new
 * and returned boxes alike.
 */
#include "world/effects/GifBoxManager.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "flow/game/ZQGameManager.h"
#include "world/effects/ColorResUnitManager.h"
#include "world/units/IGSkyvine.h"

namespace {

const Vec3 POP_FORCE{0, 300, 0};
constexpr int DROPS_PER_BOX = 3;
/// Keeps the boxes the same size on screen as the tree grows and the camera draws back.
constexpr float SIZE_PER_ZOOM = 0.06f;

// The handle is taken by value, so the routine keeps its own copy across the wait. A delay of 0
// shows the box without waiting.
Routine ShowAfter(Handle<ResGiftBox> box, float delay) {
    if (delay > 0) co_await Seconds(delay);
    box->Show(true);
}

} // namespace

void ResGiftBox::OnAwake() {
    rigidBody = Owner().Get<RigidBody>();
}

void ResGiftBox::Init() {
    lifeTime = 0;
    action = nullptr;
    resValue = 0;
    resourceType = Enum_ResourceType::None;
    if (rigidBody) rigidBody->Velocity = Vec3(0);
}

void ResGiftBox::Show(bool isShow) {
    Owner().SetActive(isShow);
    // The node is activated first, so that the push reaches an active body.
    if (isShow && rigidBody) rigidBody->AddForce(POP_FORCE);
}

void ResGiftBox::Reset(float seconds, Vec3 position, Enum_ResourceType type, double value, Action onOpen) {
    lifeTime = seconds;
    Owner().SetPosition(position);
    resourceType = type;
    resValue = value;
    action = std::move(onOpen);
}

void ResGiftBox::OnFixedStep() {
    lifeTime -= Time::Delta();
    if (lifeTime > 0) return;
    for (int i = 0; i < DROPS_PER_BOX; ++i) ColorResUnitManager::Instance->Generate(Owner().Position());
    // The callback is taken out before it is called, so one filling pays once, even if the call
    // leads back to this box.
    if (const Action pay = std::exchange(action, nullptr)) pay(resourceType, resValue);
    // This must come last: stowing clears the type and value and moves the box away from the spot
    // where the drops appear.
    GifBoxManager::Instance->PushPool(*this);
}

void GifBoxManager::OnAwake() {
    Instance = this;
    for (int i = 0; i < POOL_SIZE; ++i) {
        if (ResGiftBox* box = CreateResGiftBox()) PushPool(*box);
    }
}

void GifBoxManager::GenerateResourceGiftBox(Enum_ResourceType type, double value, float delay,
                                            ResGiftBox::Action action) {
    const IGSkyvine* tree = ZQGameManager::Instance ? ZQGameManager::Instance->Skyvine.Get() : nullptr;
    const Handle<ResGiftBox> box = Pop();
    // The life set here does not run while the box is hidden. With a life of 3 and a delay of 2,
    // it opens about five seconds from now.
    box->Reset(ResGiftBoxLifeTime, tree ? tree->GetBoxDropPos() : Owner().Position(), type, value, std::move(action));
    if (tree) box->Owner().SetLocalScale(tree->GetZoomValue_BySVGrade() * SIZE_PER_ZOOM);
    StartRoutine(ShowAfter(box, delay));
}

ResGiftBox* GifBoxManager::Pop() {
    // The extra box is not queued here; it joins the pool when it opens and calls PushPool.
    if (resGiftBoxes.empty()) return CreateResGiftBox();
    ResGiftBox* box = resGiftBoxes.front();
    resGiftBoxes.pop_front();
    return box;
}

void GifBoxManager::PushPool(ResGiftBox& box) {
    Stow(box);
    resGiftBoxes.emplace_back(box);
}

ResGiftBox* GifBoxManager::CreateResGiftBox() {
    auto* box = Templates::Instantiate<ResGiftBox>(TEMPLATE, &Owner());
    // Left showing, a new box would count down through its delay.
    if (box) Stow(*box);
    return box;
}

void GifBoxManager::Stow(ResGiftBox& box) {
    box.Show(false);
    // Init follows the hiding and drops the old callback and speed, so neither carries over to the
    // next use.
    box.Init();
    Node& node = box.Owner();
    node.SetParent(&Owner());
    node.SetLocalPosition(Vec3(0));
    node.SetRotation(NO_ROTATION);
}
