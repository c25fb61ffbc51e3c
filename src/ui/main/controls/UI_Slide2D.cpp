#include "ui/main/controls/UI_Slide2D.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"

namespace {

/// The centre of a sprite whose top left corner is `offset` from a point of the screen. Along each axis, `side` is -1
/// or 1 for an edge and 0 for the middle. Halves are whole numbers.
Vec2 CenterOf(const Sprite& sprite, glm::ivec2 side, Vec2 offset) {
    const glm::ivec2 halfScreen = glm::ivec2(Screen::Size()) / 2;
    const glm::ivec2 half = glm::ivec2(sprite.Size()) / 2;
    return offset + Vec2(side * halfScreen + glm::ivec2(half.x, -half.y));
}

int SideOf(Anchors::Edge edge) {
    return edge.Relative == 0 ? -1 : edge.Relative == 1 ? 1 : 0;
}

} // namespace

void UI_Slide2D::OnAwake() {
    sprite = Owner().Get<Sprite>();
    const int x = horizontalType == HorizontalAnchors::Left ? -1 : horizontalType == HorizontalAnchors::Right ? 1 : 0;
    const int y = verticalType == VerticalAnchors::Bottom ? -1 : verticalType == VerticalAnchors::Top ? 1 : 0;
    targetPosition = CenterOf(*sprite, {x, y}, {horizontalAnchorsValue, verticalAnchorsValue});
    distancetoTarget = glm::distance(Vec2(Owner().LocalPosition()), targetPosition);
    speed = distancetoTarget / MOVE_TIME;
}

void UI_Slide2D::OnStart() {
    isStarting = true;
    const Sprite* base = baseObject->Get<Sprite>();
    if (!base || !base->GetAnchors()) throw std::logic_error("Neet to anchors");
    const Anchors& anchors = *base->GetAnchors();
    basePosition =
        CenterOf(*base, {SideOf(anchors.Left), SideOf(anchors.Top)}, {anchors.Left.Absolute, anchors.Top.Absolute});
}

void UI_Slide2D::ChangeMode(std::function<void(Mode)> callback) {
    // Tucked away it is inactive, and could run no routine. Two slides at once would pull against each other.
    Owner().SetActive(true);
    StopAllRoutines();
    StartRoutine(Slide(mode == Mode::FadeIn ? Mode::FadeOut : Mode::FadeIn, std::move(callback)));
}

Routine UI_Slide2D::Slide(Mode goal, std::function<void(Mode)> callback) {
    while (!isStarting) co_await NextFrame();
    const Vec3 end(goal == Mode::FadeIn ? targetPosition : basePosition, Owner().LocalPosition().z);
    while (speed > 0 && Owner().LocalPosition() != end) {
        Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), end, speed * Time::Delta()));
        const float left = glm::distance(Owner().LocalPosition(), end) / distancetoTarget;
        const float scale = goal == Mode::FadeIn ? 1 - left : left;
        Owner().SetLocalScale({scale, scale, Owner().LocalScale().z});
        co_await NextFrame();
    }
    mode = goal;
    if (callback) callback(mode);
    if (mode == Mode::FadeOut) Owner().SetActive(false);
}
