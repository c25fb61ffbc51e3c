#include "minigames/penguin/EndlessScenery.h"

#include "engine/render/Camera.h"

namespace {

/// The camera looks ahead, so a piece leaps on when it is this share of its period behind.
constexpr float TRAILING_SHARE = 0.2f;

} // namespace

void EndlessScenery::OnFrame() {
    if (!Camera::Main) return;
    const float periodsBehind = (Camera::Main->Owner().Position().x - home.x) / period;
    const float leaps = std::max(0.0f, std::ceil(periodsBehind - TRAILING_SHARE));
    Owner().SetPosition(home + RIGHT * leaps * period);
}
