/*
 * Fades a panel out when touches stop for long enough and back in on input. OnFixedStep drives the
 * cycle from Show through FadeOut to Hide, and through FadeIn back to Show.
 */
#include "ui/main/controls/UI_FadeOutAlpha.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Panel.h"
#include "flow/input/ZQTouch.h"

void UI_FadeOutAlpha::OnAwake() {
    Panel = Owner().Get<::Panel>();
}

void UI_FadeOutAlpha::DoShow() {
    Panel->Alpha = 1;
    FadeOutMode = ePanelState::Show;
}

void UI_FadeOutAlpha::DoHide() {
    Panel->Alpha = 0;
    FadeOutMode = ePanelState::Hide;
}

void UI_FadeOutAlpha::StartFade(ePanelState mode, float seconds) {
    FadeOutMode = mode;
    // 0.5 seconds gives 2 alpha per second; 0 gives 1, a fade of one second.
    FadeInOutSpeed = seconds == 0 ? 1 : 1 / seconds;
}

void UI_FadeOutAlpha::OnFixedStep() {
    if (FadeOutMode == ePanelState::Show) {
        if (ZQTouch::Instance->GetDeltaTime() <= WaitTimeForFadeOut) return;
        DoFadeOut(1);
    }
    // Comes before the return for Hide, as a hidden panel could not otherwise react to input. It
    // also turns a running fade-out around from its present alpha.
    if (ZQTouch::Instance->GetInputCheck()) DoFadeIn(0.5f);
    if (FadeOutMode == ePanelState::Hide) return;

    const bool isFadeIn = FadeOutMode == ePanelState::FadeIn;
    const float goal = isFadeIn ? 1 : 0;
    Panel->Alpha = MoveTowards(Panel->Alpha, goal, Time::FIXED_STEP * FadeInOutSpeed);
    if (Panel->Alpha == goal) isFadeIn ? DoShow() : DoHide();
}
