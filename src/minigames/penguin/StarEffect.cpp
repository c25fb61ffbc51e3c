/*
 * Places a star at a screen position and hides it again by itself. InitPosition stamps the start
 * time that OnFrame measures against, so each showing needs a fresh call to it.
 */
#include "minigames/penguin/StarEffect.h"

#include "engine/core/Time.h"
#include "engine/widgets/Sprite.h"
#include "ui/main/UIPosConverter.h"

namespace {

constexpr double SHOWN_MILLISECONDS = 1000;

} // namespace

void StarEffect::OnAwake() {
    sprite = Owner().Get<Sprite>();
}

void StarEffect::OnStart() {
    sprite->Alpha = 1;
}

void StarEffect::InitPosition(Vec2 screenPosition) {
    startTime = Time::LocalNow();
    Owner().SetLocalPosition({UIPosConverter::MousePosToUILocalPos(screenPosition), 0});
}

void StarEffect::OnFrame() {
    if ((Time::LocalNow() - startTime).TotalMilliseconds() >= SHOWN_MILLISECONDS) SetActive(false);
}
