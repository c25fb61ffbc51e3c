/*
 * Moves a drawer between its shown and its folded place by rewriting the absolute offsets of its
 * anchors. OnAwake takes the offsets laid out beforehand as the shown place and then folds. Fold
 * counts from those four stored numbers and not from the present anchors, so repeated calls do not
 * add up.
 */
#include "ui/main/controls/ZQUI_Folding.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"
#include "ui/main/UI_All.h"
#include "world/sound/ZQKilnSoundPlayer.h"

void ZQUI_Folding::OnAwake() {
    const Anchors& anchors = Anchor->GetAnchors().value();
    Top = static_cast<int>(anchors.Top.Absolute);
    Left = static_cast<int>(anchors.Left.Absolute);
    Right = static_cast<int>(anchors.Right.Absolute);
    Bottom = static_cast<int>(anchors.Bottom.Absolute);
    Fold(eUIFolidingState::FoldingIn);
}

void ZQUI_Folding::Fold(eUIFolidingState state) {
    const int slide = state == eUIFolidingState::FoldingIn ? SlideValue : 0;
    const int down = FoldingDirection == eUIFlodingDirection::Vertical ? slide : 0;
    // One of the two shifts is 0. With a SlideValue of 300 and Horizontal, down is 0 and left is
    // 300: a Left of 20 becomes -280, and Right moves by the same 300, which keeps the width.
    const int left = slide - down;
    Anchors anchors = Anchor->GetAnchors().value();
    anchors.Top.Absolute = static_cast<float>(Top - down);
    anchors.Bottom.Absolute = static_cast<float>(Bottom - down);
    anchors.Left.Absolute = static_cast<float>(Left - left);
    anchors.Right.Absolute = static_cast<float>(Right - left);
    Anchor->SetAnchors(anchors);
    State = state;
}

void ZQUI_Folding::OnClick() {
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    const bool wasShown = State == eUIFolidingState::ShowOut;
    Fold(wasShown ? eUIFolidingState::FoldingIn : eUIFolidingState::ShowOut);
    UI_All::Instance->SetUIMode(wasShown ? eUIMode::Clicker : eUIMode::Shop);
}

void ZQUI_Folding::ChangeUIMode(eUIMode mode) {
    Owner().SetActive(mode == eUIMode::Shop || mode == eUIMode::Clicker);
}
