#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Label;
class Tween;

/// The black bars above and below a scene that is only watched.
class UI_LetterBox : public Component {
public:
    /// Slides them in or out.
    void Show(bool flag);

    Handle<Tween> TweenPosTop;
    Handle<Tween> TweenPosBottom;
};

/// A layer with a message, a skip button and a letter box.
class UI_Cinematics : public Component {
public:
    void ActivateAll(bool flag);
    void ActivateSkipButton(bool flag);
    void ShowLetterBox(bool flag) { LetterBox->Show(flag); }
    void ActiveLetterBox(bool flag);
    /// An empty message shows no box.
    void SetMessageText(std::string_view message);
    void SetSkipButtonDesc(std::string_view text);
    virtual void OnClickSkipButton() {}

    Handle<Label> Message;
    /// The card that carries the message. It pops whenever the words change.
    Handle<Node> MessageBox;
    Handle<Tween> MessagePop;
    Handle<Node> SkipButton;
    Handle<Label> SkipDescription;
    Handle<UI_LetterBox> LetterBox;
};
