/*
 * Asks one question at a time and keeps the others in order of arrival. Request shows an option at
 * once if the node is inactive and queues it otherwise. Answer runs the shown option's callback,
 * then shows the next in the queue or deactivates the node.
 */
#include "ui/main/popups/PopupCommon.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "flow/input/GoBackListener.h"

namespace {

void ShowButton(Node& button, Label& label, const std::string& caption) {
    button.SetActive(!caption.empty());
    label.SetText(caption);
}

} // namespace

void PopupCommon::Request(Option option) {
    if (Owner().IsActive()) return PopupWaitList.push_back(std::move(option));
    Show(std::move(option));
    Owner().SetActive(true);
}

void PopupCommon::Answer(Enum_PopUpReactionType reaction) {
    // A callback that fails must not leave the dialog standing.
    if (const auto callback = std::exchange(Callback, nullptr)) Guarded([&] { callback(reaction); });
    // Tested after the callback, because a Request made inside it finds the node still active and
    // joins the queue.
    if (PopupWaitList.empty()) return Owner().SetActive(false);
    Show(std::move(PopupWaitList.front()));
    PopupWaitList.pop_front();
}

void PopupCommon::Show(Option option) {
    Title->SetText(option.Title);
    TitleFrame->SetActive(!option.Title.empty());
    Description->SetText(option.Desc);
    ShowButton(*OKButton, *OK, option.OK);
    ShowButton(*YesButton, *Yes, option.Yes);
    ShowButton(*NoButton, *No, option.No);

    // Going back or pressing the background answers OK only where that button exists; a yes-or-no
    // dialog reports Max instead.
    const auto dismissal = option.OK.empty() ? Enum_PopUpReactionType::Max : Enum_PopUpReactionType::OK;
    const auto dismiss = [dialog = Handle<PopupCommon>(this), dismissal] { dialog->Answer(dismissal); };
    Owner().Get<GoBackListener>()->OnGoBack = dismiss;
    BGButton->OnClick.Set(dismiss);

    Callback = std::move(option.Callback);
    // With the default sizes, two line feeds give 500 + 2 * 50 = 600.
    Dialog->SetHeight(static_cast<float>(DescDefaultHeight + std::ranges::count(option.Desc, '\n') * DescLineHeight));
}
