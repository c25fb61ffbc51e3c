/*
 * Fills in the localized button captions and turns the bridge's text answer into a call of the
 * matching action.
 */
#include "services/facade/NativeDialog.h"

#include "data/text/LocalLanguageManager.h"
#include "services/bridge/NativePlugin.h"

void NativeDialog::Tell(const std::string& title, const std::string& message, Action onOK) {
    const std::string& ok = LocalLanguageManager::GetLocalString("answer_ok");
    NativePlugin::Instance->ShowAlertDialogOK(title, message, ok, [onOK](const std::string&) {
        if (onOK) onOK();
    });
}

void NativeDialog::Ask(const std::string& title, const std::string& message, Action onYes, Action onNo,
                       Action onNeutral) {
    // The captions are copied because the answer is compared with them later, after this call has
    // returned.
    const std::string yes = LocalLanguageManager::GetLocalString("answer_yes");
    const std::string no = LocalLanguageManager::GetLocalString("answer_no");
    NativePlugin::Instance->ShowAlertDialogYesOrNo(title, message, yes, no, [=](const std::string& caption) {
        // The answer is the caption itself: the yes text runs `onYes`, the no text `onNo`, and
        // anything else, such as an empty string, `onNeutral`.
        const Action& chosen = caption == yes ? onYes : caption == no ? onNo : onNeutral;
        if (chosen) chosen();
    });
}
