/*
 * Passes calls on to the nodes, tweens and labels of a watched scene, adding logic of its own for
 * the message alone.
 */
#include "flow/tutorial/UI_Cinematics.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tween.h"

void UI_LetterBox::Show(bool flag) {
    TweenPosTop->Play(flag);
    TweenPosBottom->Play(flag);
}

void UI_Cinematics::ActivateAll(bool flag) {
    Owner().SetActive(flag);
}

void UI_Cinematics::ActivateSkipButton(bool flag) {
    SkipButton->SetActive(flag);
}

void UI_Cinematics::ActiveLetterBox(bool flag) {
    LetterBox->Owner().SetActive(flag);
}

void UI_Cinematics::SetMessageText(std::string_view message) {
    MessageBox->SetActive(!message.empty());
    // The box is switched first, so a repeated text can bring it back without the pop playing
    // again.
    if (message == Message->Text()) return;
    Message->SetText(message);
    MessagePop->Restart();
}

void UI_Cinematics::SetSkipButtonDesc(std::string_view text) {
    SkipDescription->SetText(text);
}
