/*
 * Looks up the label, position tween and tween player on its own node at awake. Reset relies on
 * these handles, so it must come after OnAwake, and it sets both ends of the path before playing.
 */
#include "ui/main/controls/FlowUp.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/TweenPlayer.h"

void FlowUp::OnAwake() {
    UI_Text = Owner().Get<Label>();
    UI_TweenPosion = Owner().Get<TweenPosition>();
    UI_PlayTween = Owner().Get<TweenPlayer>();
}

void FlowUp::Reset(std::string_view text, float distance, float offsetX) {
    UI_Text->SetText(text);
    UI_TweenPosion->From = {offsetX, 0, 0};
    UI_TweenPosion->To = {offsetX, distance, 0};
    UI_PlayTween->Play();
}
