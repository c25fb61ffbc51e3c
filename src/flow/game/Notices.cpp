/*
 * Builds the popups that can end the game and decides when the clock check and the login call for
 * them. The answer arrives later through a callback, so these functions return while the game
 * still runs. Without a popup instance nothing is shown and no callback runs.
 */
#include "flow/game/Notices.h"

#include "data/save/UserSerializationData.h"
#include "data/tables/TableDataManager.h"
#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "flow/input/HoldTapManager.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"
#include "services/server/NetworkManager.h"
#include "ui/main/popups/UI_Popup.h"

namespace {

constexpr double CLOCK_TOLERANCE_SECONDS = 60;

const std::string& Text(std::string_view key) {
    return LocalLanguageManager::GetLocalString(key);
}

void ShowAndQuit(std::string title, std::string text, std::string button, std::function<void()> beforeQuit = {}) {
    if (!UI_Popup::Instance) return;
    UI_Popup::Instance->ShowPopup(std::move(title), std::move(text), std::move(button), [beforeQuit](auto answer) {
        // Any other answer leaves the game running.
        if (answer != Enum_PopUpReactionType::OK) return;
        if (beforeQuit) beforeQuit();
        Engine::Quit();
    });
}

std::string_view BanReasonKey(Enum_BanReasonType reason) {
    switch (reason) {
        case Enum_BanReasonType::Refund: return "msg_25";
        case Enum_BanReasonType::Abusing:
        case Enum_BanReasonType::Hack: return "msg_26";
        default: return "msg_27";
    }
}

void GrantBoughtHoldTap() {
    // Ids without a table row, or with another kind of reward, are passed over.
    for (int id : UserSerializationData::Instance->GetSerializationData().DuplicatePurchase) {
        const auto* item = TableDataManager::GetValueOrNull<TableHeader_ShopItemInfo>(id);
        if (item && item->RewardType == Enum_RewardType::HoldTap) {
            HoldTapManager::Instance->SetMode(HoldTapManager::Mode::FullTime, 0);
        }
    }
}

} // namespace

bool Notices::IsDeviceClockOff(DateTime reference) {
    // The difference counts in both directions: a clock 70 seconds behind is off, one exactly 60
    // seconds ahead is not.
    return !reference.IsNever() && std::abs((Time::UtcNow() - reference).TotalSeconds()) > CLOCK_TOLERANCE_SECONDS;
}

void Notices::CheckDeviceClock(DateTime reference) {
    if (!IsDeviceClockOff(reference)) return;
    ShowAndQuit(Text("msg_20"), Format("[929292]{0}", Text("msg_21")), Text("answer_ok"));
}

void Notices::ApplyServerLogin() {
    // The three steps are independent. None returns early, so a forced update does not keep the
    // ban from being checked or the hold-tap from being granted.
    if (NetworkManager::IsForceUpdateVersion) {
        ShowAndQuit(Text("msg_28"), Text("msg_29"), Text("answer_ok"),
                    [] { Platform::OpenUrl(ServiceSettings::Current.StorePageUrl); });
    }
    if (NetworkManager::IsBanned()) {
        const std::string& reason = Text(BanReasonKey(NetworkManager::BanReasonType));
        ShowAndQuit(Text("msg_23"), Format(Text("msg_24"), reason), Text("answer_ok"));
    }
    GrantBoughtHoldTap();
}

void Notices::ShowDataError() {
    ShowAndQuit("[929292]Data Error!", "[929292]Require Update.", "OK");
}

void Notices::AskToQuit(std::string_view colorTag, std::function<void()> onYes) {
    if (!UI_Popup::Instance) return;
    const std::string question = Format("{0}{1}", colorTag, Text("msg_16"));
    // The popup keeps a copy of onYes for a later answer, so whatever it captures must outlive
    // this call. It must not be empty, as it is called unchecked.
    UI_Popup::Instance->ShowPopup("", question, Text("msg_14"), Text("msg_15"), [onYes](auto answer) {
        if (answer == Enum_PopUpReactionType::YES) onYes();
    });
}
