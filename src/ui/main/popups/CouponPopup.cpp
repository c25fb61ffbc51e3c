/*
 * Takes a coupon code, sends it and shows the error that comes back. OnEnable clears the input and
 * the wait, and OnFrame dims the button while the code is too short or the wait still runs. OnUse
 * tests both again before it sends, because the dimming alone stops no press. SetErrCode starts
 * the next wait.
 */
#include "ui/main/popups/CouponPopup.h"

#include <algorithm>

#include "data/tables/CommonConfig.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/game/ZQGameManager.h"
#include "services/facade/APIManager.h"
#include "services/server/Coupon.h"
#include "ui/main/popups/UI_Popup.h"

namespace {

constexpr auto Text = LocalLanguageManager::GetLocalString;

} // namespace

void CouponPopup::OnEnable() {
    title->SetText(Text("coupon_title"));
    getDescription->SetText(Text("msg_1"));
    subDescription->SetText(Text("coupon_description"));
    // A table patch can name any amount; the popup names what the coupon pays.
    const double reward = CommonConfig::GetValue<double>(TableEnum_CommonConfig::CouponRewardValue);
    // An amount that IsGrantable turns down is shown as 0 and never reaches Truncate.
    const int gems = ZQGameManager::IsGrantable(reward) ? Truncate(reward) : 0;
    rewardDescription->SetText(Format(Text("coupon_reward"), gems));
    errDescription->SetText("");
    input->SetValue("");
    activeTime = Time::LocalNow();
    intervalCall = 1;
}

void CouponPopup::OnFrame() {
    button->Alpha = Time::LocalNow() > activeTime && IsCodeLongEnough() ? 1 : 0.5f;
}

void CouponPopup::OnUse() {
    if (Time::LocalNow() < activeTime) return;
    if (!NetworkManager::InternetReachable()) {
        UI_Popup::Instance->ShowRequireInternet();
        return;
    }
    if (!IsCodeLongEnough()) return;
    tweener->Play();
    if (!APIManager::Instance || !APIManager::Instance->Coupon) return;
    Coupon::Use(code->Text(), [](const std::string& error) { Log::Warning("{}", error); });
}

void CouponPopup::SetErrCode(std::string_view errCode) {
    errDescription->SetText(Text(ToLower(errCode)));
    // The interval is used first and doubled afterwards, so successive errors wait 1, 2, 4 and 8
    // seconds.
    activeTime = Time::LocalNow().AddSeconds(intervalCall);
    intervalCall *= 2;
}

// Counts characters and not bytes. In UTF-8 the continuation bytes begin with the bits 10 and are
// passed over, so a two-byte letter such as é counts once.
bool CouponPopup::IsCodeLongEnough() const {
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return std::ranges::count_if(code->Text(), startsCharacter) >= MIN_CODE_LENGTH;
}
