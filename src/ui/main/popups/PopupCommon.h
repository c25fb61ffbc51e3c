#pragma once

#include <deque>
#include <functional>
#include <string>

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class Widget;

/// The common dialog. Its node is active while it asks, and carries a `GoBackListener`.
class PopupCommon : public Component {
public:
    /// One request. A button without a caption is absent.
    struct Option {
        std::string Title, Desc, OK, Yes, No;
        std::function<void(Enum_PopUpReactionType)> Callback;
    };

    /// Shows it, or has it wait for the answers to earlier ones.
    void Request(Option option);
    void Answer(Enum_PopUpReactionType reaction);

    std::deque<Option> PopupWaitList;
    Handle<Widget> Dialog;
    Handle<Label> Title;
    /// Behind the title, and hidden when that is empty.
    Handle<Node> TitleFrame;
    Handle<Label> Description;
    Handle<Label> OK;
    Handle<Node> OKButton;
    Handle<Label> Yes;
    Handle<Node> YesButton;
    Handle<Label> No;
    Handle<Node> NoButton;
    Handle<Button> BGButton;
    std::function<void(Enum_PopUpReactionType)> Callback;
    int DescDefaultHeight = 500;
    /// Added for each line feed in the description.
    int DescLineHeight = 50;

private:
    void Show(Option option);
};
