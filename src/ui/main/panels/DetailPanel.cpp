/*
 * Activates the panel's node before fading it in, and deactivates it only in the fade-out's
 * callback, so that the fade stays visible. The opening tween is optional.
 */
#include "ui/main/panels/DetailPanel.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Tween.h"
#include "ui/main/controls/UI_FadeInOut.h"

void DetailPanel::OnAwake() {
    Tween_OnOpen = Owner().Get<TweenRotation>();
}

void DetailPanel::OnEnable() {
    if (Tween_OnOpen) Tween_OnOpen->Restart();
}

void DetailPanel::Show() {
    Owner().SetActive(true);
    UI_PanelFadeInOut->DoFadeIn(FADE_SECONDS);
}

void DetailPanel::Hide() {
    UI_PanelFadeInOut->DoFadeOut(FADE_SECONDS, [node = Handle(&Owner())] { node->SetActive(false); });
}
