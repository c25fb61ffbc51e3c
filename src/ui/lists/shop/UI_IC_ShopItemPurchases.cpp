/*
 * Carries out what a click on a shop row buys. BuyProduct picks a path by SalesType, and boxes and
 * hold-tap offers branch again by PaymentType. A gem purchase is granted, paid and saved at once.
 * A video is only started here, and its VideoReward grants the prize later, when it is called. A
 * store purchase is likewise only started, with a handler for its errors.
 */
#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/TextColor.h"
#include "economy/goals/EventCollecter.h"
#include "economy/skills/CoolTimeManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "flow/game/ZQGameManager.h"
#include "services/facade/APIManager.h"
#include "services/server/NetworkManager.h"
#include "ui/lists/shop/UI_IC_ShopItem.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

using Reward = RandomBoxManager::Reward;

const std::string& Text(std::string_view key) {
    return LocalLanguageManager::GetLocalString(key);
}

Reward RewardOf(const TableHeader_ShopItemInfo& row) {
    return {row.RewardType, row.RewardValue};
}

void ShowReward(std::string text) {
    UI_Popup::Instance->ShowPopup(Text("reward_common_title"), std::move(text), Text("answer_ok"));
}

bool Grant(Reward reward, int itemID) {
    // A false result leaves a log line, and the callers stop there, before they take gems or start
    // a cool time.
    if (ZQGameManager::Instance->TakeReward(reward.first, reward.second, 0)) return true;
    Log::Error("Failed to grant {} {} of shopitem:{}", reward.first, reward.second, itemID);
    return false;
}

/// A purchase that the player has called off comes without a text.
void LogStoreError(const std::string& error) {
    if (!error.empty()) Log::Error("{}", error);
}

/// What a watched video pays. It holds copies, since it may outlive the page and the tables.
struct VideoReward {
    void operator()() const {
        // The connection is tested again here, since it may have been lost after OfferVideo tested
        // it. Without it the prize is not granted and no cool time starts.
        if (!NetworkManager::InternetReachable()) {
            return UI_Popup::Instance->ShowPopup(Text("msg_error"), TextColor::GRAY() + Text("msg_18"), Text("msg_2"));
        }
        if (!Grant(Prize, ItemID)) return;
        // The cool time starts after a successful grant, so a refused prize does not block the
        // next video. The save follows the grant, the cool time and the event.
        CoolTimeManager::AddAdsCoolTime(Slot.ID, Slot.CoolTime);
        EventCollecter::Enqueue(Enum_CollectionEvent::WatchVideo, 1);
        ZQGameManager::Instance->FileSave(false);
        ShowReward(TitleKey.empty() ? ExtensionMethods::TakeRewardItemLocalText(Prize) : Text(TitleKey));
    }

    int ItemID;
    TableHeader_AdsInfo Slot;
    Reward Prize;
    /// Announced in place of the prize, unless it is empty.
    std::string TitleKey;
};

} // namespace

void UI_IC_ShopItem::OnClickButton() {
    // The click sound and the button's movement are the answer to a purchase made or started, so a
    // false result skips both.
    if (!BuyProduct()) return;
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    PlayButtonTween();
}

bool UI_IC_ShopItem::BuyProduct() {
    switch (tableInfo->SalesType) {
        case Enum_SalesType::ByGem: return BuyProductByGem();
        case Enum_SalesType::RewardAD: return BuyProductRewardAD();
        case Enum_SalesType::Cash:
        case Enum_SalesType::CashPackage:
        case Enum_SalesType::CashEventPackage: return BuyProductCash();
        case Enum_SalesType::RandomBox: return BuyProductRandomBox();
        case Enum_SalesType::HoldTap: return BuyProductHoldTap();
        default: return false;
    }
}

bool UI_IC_ShopItem::BuyProductByGem() {
    // The balance has to be tested here, because SellForGems takes the price without looking at
    // it.
    if (ZQGameManager::Instance->Diamond() < tableInfo->Price || !SellForGems(RewardOf(*tableInfo))) return false;
    ShowReward(ExtensionMethods::TakeRewardItemLocalText(tableInfo));
    return true;
}

bool UI_IC_ShopItem::BuyProductRewardAD() {
    return OfferVideo(RewardOf(*tableInfo));
}

bool UI_IC_ShopItem::BuyProductCash() {
    if (NetworkManager::InternetReachable()) return StartStorePurchase();
    UI_Popup::Instance->ShowRequireInternet();
    return true;
}

bool UI_IC_ShopItem::BuyProductRandomBox() {
    if (tableInfo->PaymentType == Enum_PaymentType::Gem) return BuyRandomBoxByGem();
    if (tableInfo->PaymentType != Enum_PaymentType::Ads) return true;
    // Nothing is drawn while the video cools down. Otherwise the prize is settled before the video
    // starts and travels with it; if OfferVideo then refuses, the draw is dropped and the next
    // click draws anew.
    const std::optional<Reward> drawn = CoolSeconds() ? std::nullopt : DrawRandomBox();
    return drawn && OfferVideo(*drawn);
}

bool UI_IC_ShopItem::BuyRandomBoxByGem() {
    if (ZQGameManager::Instance->Diamond() < tableInfo->Price) return false;
    const std::optional<Reward> drawn = DrawRandomBox();
    if (!drawn) return false;
    // The box has been drawn by now but not granted, so stopping here costs no gems.
    if (!APIManager::Instance->IsValidServerTime()) {
        UI_Popup::Instance->ShowRequireInternet();
        return false;
    }
    if (!SellForGems(*drawn)) return false;
    // The toast makes its text by calling this lambda, so the prize is captured as a copy and does
    // not depend on the local variable.
    UI_Popup::Instance->ShowToast([prize = *drawn] {
        return Format("{0} {1}", Text("reward_common_title"), ExtensionMethods::TakeRewardItemLocalText(prize, true));
    });
    return true;
}

bool UI_IC_ShopItem::BuyProductHoldTap() {
    // An owned offer is refused silently here, while the cash branch below explains it in a popup.
    if (tableInfo->PaymentType == Enum_PaymentType::Ads) return !IsOwned() && OfferVideo(RewardOf(*tableInfo));
    if (tableInfo->PaymentType != Enum_PaymentType::Cash) return true;
    if (!IsOwned()) return StartStorePurchase();
    UI_Popup::Instance->ShowPopup("", Text("msg_31"), Text("answer_ok"));
    return true;
}

std::optional<Reward> UI_IC_ShopItem::DrawRandomBox() const {
    // For a box, RewardValue is no amount: its whole part tells RandomBoxManager what to draw
    // from.
    return RandomBoxManager::GetRewardOrNull(Truncate(tableInfo->RewardValue));
}

bool UI_IC_ShopItem::SellForGems(Reward reward) const {
    // Granting comes before paying, so there is nothing to give back after a refusal. The save
    // comes last and thus follows both changes.
    if (!Grant(reward, ID)) return false;
    ZQGameManager::Instance->AddGem(-tableInfo->Price);
    ZQGameManager::Instance->FileSave(false);
    return true;
}

bool UI_IC_ShopItem::OfferVideo(Reward reward) const {
    // Price is the ID of the row in the ads table, the same number that CoolSeconds looks up.
    const auto* slot = TableDataManager::GetValueOrNull<TableHeader_AdsInfo>(tableInfo->Price);
    if (CoolSeconds() || !slot || !IsVideoReady()) return false;

    if (NetworkManager::InternetReachable()) {
        const std::string titleKey = tableInfo->SalesType == Enum_SalesType::HoldTap ? TitleLocalizationKey : "";
        // The slot and the prize are copied into the callback, so it needs neither this item nor
        // the table when the video ends.
        APIManager::Instance->ShowRewardAds(Placement(), VideoReward{ID, *slot, reward, titleKey});
    } else {
        UI_Popup::Instance->ShowRequireInternet();
    }
    return true;
}

bool UI_IC_ShopItem::StartStorePurchase() const {
    // True means that the purchase was started, not that it succeeded.
    if (!productInfo) return false;
    APIManager::Instance->BuyProduct(productInfo->ShopItemID, productInfo->ProductID, LogStoreError);
    return true;
}
