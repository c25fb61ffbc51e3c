/*
 * Draws a shop row and decides when it must be drawn again. Each fixed step compares the present
 * conditions and store price with the copies saved at the last drawing, and a difference leads to
 * OnRefresh. That saves new copies first and then picks a drawing by the row's SalesType, which
 * fills the description and the button from the table row and those copies. SetPreFab has to run
 * before the item comes into view, since the row is read without a null check.
 */
#include "ui/lists/shop/UI_IC_ShopItem.h"

#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/TextColor.h"
#include "economy/skills/CoolTimeManager.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/game/ZQGameManager.h"
#include "services/facade/APIManager.h"
#include "ui/lists/shop/ShopPanel.h"
#include "ui/lists/shop/UI_IC_Button.h"

namespace {

const std::string& Text(std::string_view key) {
    return LocalLanguageManager::GetLocalString(key);
}

/// Whether the reward's value is an amount of something in the wallet.
bool IsAmount(Enum_RewardType type) {
    using enum Enum_RewardType;
    // TimeRed is left out because its value is a length of time; both callers test for it
    // separately.
    return type == Gem || type == Red || type == Green || type == Yellow || type == Starlight || type == Orange ||
           type == Blue || type == Purple;
}

} // namespace

void UI_IC_ShopItem::SetPreFab(const TableHeader_ShopItemInfo* info) {
    // The pointer is kept, not the row's contents, so the table row has to outlive this item.
    tableInfo = info;
    // The ID comes before the keys and the product lookup, which are built from it: ID 7 gives the
    // title key shop_item_name_7.
    ID = info->ID;
    TitleLocalizationKey = Format("shop_item_name_{0}", ID);
    DescriptionLocalizationKey = Format("shop_item_desc_{0}", ID);
    CurrentImage->SetSpriteName(info->IconSpriteName);
    if (info->PaymentType == Enum_PaymentType::Cash) {
        productInfo = TableDataManager::GetStoreProductionInfoOrNull(ID, Enum_StoreType::Google);
    }
    OnRefresh();
}

void UI_IC_ShopItem::OnFixedStep() {
    // Out of view nothing is compared. Changes missed meanwhile are caught up by ItemCulling,
    // which calls OnRefresh when the item comes back.
    if (IsShow && (CurrentConditions() != shown || StorePrice() != shownStorePrice)) OnRefresh();
}

UI_IC_ShopItem::Conditions UI_IC_ShopItem::CurrentConditions() const {
    return {LocalLanguageManager::SelectCode, ZQGameManager::Instance->Diamond(), CoolSeconds(), IsVideoReady(),
            IsOwned()};
}

std::optional<int> UI_IC_ShopItem::CoolSeconds() const {
    DateTime end;
    // On a row paid by video, Price holds the ID under which the cool time is kept, not an amount.
    // Testing the placement first keeps a gem price from being looked up as such an ID.
    if (Placement() == AdUnitType::Max || !CoolTimeManager::GetAdsCoolTime(tableInfo->Price, end)) return std::nullopt;
    const TimeSpan left = end - Time::UtcNow();
    if (left <= TimeSpan()) return std::nullopt;
    // Whole seconds make the conditions differ about once a second rather than at each step. With
    // 0.4 seconds left the result is 0, which still counts as cooling down; an empty result means
    // that the wait is over.
    return Truncate(left.TotalSeconds());
}

// Max stands for a row without a video. The reward tells the RewardAD rows apart, while boxes and
// hold-tap offers must also have Ads as their payment, because the same sales types can be paid
// otherwise.
AdUnitType UI_IC_ShopItem::Placement() const {
    if (tableInfo->SalesType == Enum_SalesType::RewardAD) {
        if (tableInfo->RewardType == Enum_RewardType::Green) return AdUnitType::ShopFreeGreen;
        if (tableInfo->RewardType == Enum_RewardType::Gem) return AdUnitType::ShopFreeGem;
        if (tableInfo->RewardType == Enum_RewardType::TimeRed) return AdUnitType::ShopFreeRedBox;
    } else if (tableInfo->PaymentType == Enum_PaymentType::Ads) {
        if (tableInfo->SalesType == Enum_SalesType::RandomBox) return AdUnitType::ShopFreeRandomBox;
        if (tableInfo->SalesType == Enum_SalesType::HoldTap) return AdUnitType::ShopFreeHoldTap;
    }
    return AdUnitType::Max;
}

bool UI_IC_ShopItem::IsVideoReady() const {
    const AdUnitType placement = Placement();
    // The placement is tested first so that Max is not passed on as if it were a real placement.
    return placement != AdUnitType::Max && APIManager::Instance->LoadRewardAd(placement) == AdStatus::Loaded;
}

bool UI_IC_ShopItem::IsOwned() const {
    return tableInfo->IsCheckDuplicate && ZQGameManager::Instance->IsAnyShopItem(ID, Enum_SalesType::HoldTap);
}

std::string_view UI_IC_ShopItem::StorePrice() const {
    if (!productInfo || !ShopPanel::Instance) return {};
    return ShopPanel::Instance->GetInAppPrice(productInfo->ProductID);
}

void UI_IC_ShopItem::OnRefresh() {
    // Both copies are taken before any drawing, because the helpers below read them instead of
    // asking again. The button thus matches what OnFixedStep will compare with, and a later change
    // is noticed.
    shown = CurrentConditions();
    shownStorePrice = StorePrice();
    CurrentName->SetText(LocalTitle());
    switch (tableInfo->SalesType) {
        case Enum_SalesType::ByGem: return OnRefreshGemType();
        case Enum_SalesType::RewardAD: return OnRefreshRewardADType();
        case Enum_SalesType::Cash:
        case Enum_SalesType::CashPackage:
        case Enum_SalesType::CashEventPackage: return OnRefreshCashType();
        case Enum_SalesType::RandomBox: return OnRefreshRandomBoxType();
        case Enum_SalesType::HoldTap: return OnRefreshHoldTap();
        case Enum_SalesType::Max: return;
    }
}

void UI_IC_ShopItem::OnRefreshGemType() {
    Description->SetText(GetRewardDesc(RewardName()));
    ShowGemPrice(RewardName());
}

void UI_IC_ShopItem::OnRefreshRewardADType() {
    Description->SetText(GetRewardDesc(RewardName()));
    ShowVideoOffer(Format(Text("shop_button_rewardad"), RewardName()), Enum_SalesType::ByGem);
}

void UI_IC_ShopItem::OnRefreshCashType() {
    Description->SetText(GetRewardDesc(RewardName()));
    ShowStorePrice(GetRewardDescButton(RewardName()));
}

void UI_IC_ShopItem::OnRefreshRandomBoxType() {
    Description->SetText(GetRewardDesc({}));
    if (tableInfo->PaymentType == Enum_PaymentType::Gem) {
        ShowGemPrice({});
    } else if (tableInfo->PaymentType == Enum_PaymentType::Ads) {
        ShowVideoOffer(Text("shop_button_rand"), Enum_SalesType::ByGem);
    }
}

void UI_IC_ShopItem::OnRefreshHoldTap() {
    Description->SetText(GetRewardDesc({}));
    if (tableInfo->PaymentType == Enum_PaymentType::Gem) return;
    // Ownership is settled before the payment type, so an owned offer gets the lock image whether
    // it is paid by video or by cash.
    if (shown.IsOwned) {
        RightSideButton->Owner().SetActive(false);
        BuyLockImage->SetActive(true);
    } else if (tableInfo->PaymentType == Enum_PaymentType::Ads) {
        ShowVideoOffer(Text("msg_32"), Enum_SalesType::HoldTap);
    } else if (tableInfo->PaymentType == Enum_PaymentType::Cash) {
        ShowStorePrice(Text("msg_33"));
    }
}

const std::string& UI_IC_ShopItem::RewardName() const {
    return ExtensionMethods::GetResTypeLocalName(ExtensionMethods::ConvertToProperty(tableInfo->RewardType));
}

// The text's placeholders are, in order, the colour, the reward's name, the amount and the bonus.
// Boxes, buffs and hold-tap rewards use their text unformatted, and a type outside both groups
// gives an empty description.
std::string UI_IC_ShopItem::GetRewardDesc(std::string_view rewardName) const {
    using enum Enum_RewardType;
    const Enum_RewardType type = tableInfo->RewardType;
    if (type == RandomBox || type == Buff || type == HoldTap) return Text(DescriptionLocalizationKey);
    if (type != TimeRed && !IsAmount(type)) return {};

    // Less than an hour is told in minutes.
    const double value = tableInfo->RewardValue;
    // TimeRed values are in hours: 0.5 becomes 0.5 * 3600 / 60 = 30, while 2 stays 2. Other
    // rewards show their value unchanged, even below 1.
    const double told = type == TimeRed && value < 1 ? value * 3600 / 60 : value;
    const std::string bonus = tableInfo->Bonus == 0 ? "" : std::to_string(tableInfo->Bonus);
    return Format(Text(DescriptionLocalizationKey), TextColor::Get(type), rewardName, told, bonus);
}

std::string UI_IC_ShopItem::GetRewardDescButton(std::string_view rewardName) const {
    const Enum_RewardType type = tableInfo->RewardType;
    if (type == Enum_RewardType::TimeRed || IsAmount(type)) return Format(Text("btn_state_buyable"), rewardName);
    return type == Enum_RewardType::RandomBox ? Text("shop_button_rand") : "";
}

void UI_IC_ShopItem::ShowGemPrice(std::string_view rewardName) {
    // With 50 gems and a price of 200 the fill is 0.25, and the caption says that gems are
    // lacking; from 200 gems on it is at least 1 and the caption offers the purchase. The cast
    // avoids an integer division, which would give 0 for the first case.
    const float fill = tableInfo->Price == 0 ? 0 : static_cast<float>(shown.Gems) / tableInfo->Price;
    const std::string& gemName = ExtensionMethods::GetResTypeLocalName(Enum_UserPropertyType::Gem);
    RightSideButton->SetReqResourceInfo(Enum_UserPropertyType::Gem, tableInfo->Price);
    RightSideButton->SetActiveReqRes(fill, false);
    RightSideButton->Description->SetText(fill < 1 ? Format(Text("ic_lacked"), gemName)
                                                   : GetRewardDescButton(rewardName));
}

void UI_IC_ShopItem::ShowVideoOffer(std::string_view offer, Enum_SalesType look) {
    if (shown.CoolSeconds) {
        // During the cool time the countdown takes the place of the offer: 125 seconds left are
        // shown as 02:05.
        const TimeSpan left = TimeSpan::FromSeconds(*shown.CoolSeconds);
        RightSideButton->SetRewardInfo(tableInfo->RewardType, Format("{0:00}:{1:00}", left.Minutes(), left.Seconds()),
                                       look);
    } else {
        RightSideButton->SetRewardInfo(tableInfo->RewardType, offer, look);
    }
    // Both conditions are needed, since a video may be loaded already while its cool time still
    // runs.
    RightSideButton->SetActiveGetRes(!shown.CoolSeconds && shown.IsVideoReady);
}

void UI_IC_ShopItem::ShowStorePrice(std::string_view caption) {
    // Until the store has told its price, the table's price is shown with a dollar sign. Once
    // StorePrice returns a text, it differs from the saved copy and OnFixedStep has the button
    // redrawn.
    const bool needsFallback = productInfo && shownStorePrice.empty();
    RightSideButton->SetReqResourceInfoCash(needsFallback ? Format("$ {0}", productInfo->Price) : shownStorePrice);
    RightSideButton->Description->SetText(caption);
}
