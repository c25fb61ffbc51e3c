/*
 * Maps a stage to its interface mode and restarts a layer's alpha tween; a root without a Widget
 * is left as it is.
 */
#include "ui/main/UILayer.h"

#include <array>

#include "engine/scene/Node.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/Widget.h"

std::optional<eUIMode> UILayer::ModeOf(SubSystemManager::eSubSystem stage) {
    using enum eUIMode;
    // The stage's number is the index, so this order must follow eSubSystem: 0 gives Clicker, 5
    // gives Penguin, and -1 or 6 gives nothing.
    constexpr std::array MODES{Clicker, Piano, Desert, Well, Glacier, Penguin};
    if (ToInt(stage) < 0 || ToInt(stage) >= std::ssize(MODES)) return std::nullopt;
    return MODES[ToInt(stage)];
}

void UILayer::Fade(Node& root, bool isShown) {
    const Widget* widget = root.Get<Widget>();
    if (!widget) return;
    TweenAlpha& tween = root.GetOrAdd<TweenAlpha>();
    // Starting from the present alpha lets a fade that interrupts another go on without a jump.
    tween.From = widget->Alpha;
    tween.To = isShown ? 1 : 0;
    tween.Duration = isShown ? FADE_IN_SECONDS : FADE_OUT_SECONDS;
    tween.Restart();
}
