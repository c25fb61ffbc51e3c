/*
 * Picks the timed offer, shows it and starts its purchase. OnEnable hands the first row whose
 * period includes the present to ShowOffer, which fills in the texts, the price and the contents.
 * ShowOffer also keeps the store product in productInfo, and BuyProduct reads it from there, so
 * the product bought belongs to the offer on show.
 */
#include "ui/main/menu/UI_CurationInfo.h"

#include <utility>

#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenPlayer.h"
#include "services/facade/APIManager.h"
#include "services/server/NetworkManager.h"
#include "ui/lists/rows/RewardStyle.h"
#include "ui/lists/shop/ShopPanel.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

/// Smaller amounts are written out in full.
constexpr double SHORTENED_FROM = 10000;
constexpr float ICON_GAP = 8;

std::string PeriodText(const TableHeader_CurationInfo& offer) {
    const bool isKorean = LocalLanguageManager::SelectCode == LocalLanguageManager::CountryCode::KR;
    // 5 March 2024 reads 24.03.05 in Korean and 03.05.24 otherwise.
    const char* pattern = isKorean ? "yy.MM.dd" : "MM.dd.yy";
    return Format("[AA84FF]{0}~{1}[-]", offer.StartDate.ToString(pattern), offer.EndDate.ToString(pattern));
}

} // namespace

void UI_CurationInfo::OnEnable() {
    // Both resets come first, so that whenever no offer is found or ShowOffer turns it down, the
    // panel stays hidden and nothing is left to buy.
    curationRoot->SetActive(false);
    productInfo = nullptr;
    const DateTime now = Time::UtcNow();
    for (const auto& offer : TableDataManager::Rows<TableHeader_CurationInfo>()) {
        // The start belongs to the period and the end does not, so of two offers that adjoin, only
        // the later one matches at the moment of change. The search ends at the first match, even
        // if ShowOffer then rejects it.
        if (offer.StartDate <= now && now < offer.EndDate) return ShowOffer(offer);
    }
}

void UI_CurationInfo::ShowOffer(const TableHeader_CurationInfo& offer) {
    const auto* item = TableDataManager::GetValueOrNull<TableHeader_ShopItemInfo>(offer.ShopItemID);
    // For a package, the item's reward value is the key to its contents, so any other reward type
    // has to stop here.
    if (!item || item->RewardType != Enum_RewardType::Package) return;
    const auto contents = TableDataManager::GetPackageData(Truncate(item->RewardValue));
    if (contents.empty()) return;

    curationRoot->SetActive(true);
    title->SetText(LocalLanguageManager::GetLocalString(offer.TitleKey));
    serviceDate->SetText(PeriodText(offer));
    buttonTitle->SetText(LocalLanguageManager::GetLocalString("msg_30"));
    // May be null: the offer is still shown, but its price is not written and BuyProduct stops
    // with an error in the log.
    productInfo = TableDataManager::GetStoreProductionInfoOrNull(item->ID, Enum_StoreType::Google);
    if (productInfo) ShowPrice();
    // Keeps slot within both arrays. With any other number of lines, the icons and labels stay as
    // they were.
    if (contents.size() == rewardIcons.size()) {
        for (size_t slot = 0; slot < contents.size(); ++slot) ShowReward(slot, *contents[slot]);
    }

    // The ID outlasts closing the panel, so showing offers 3, 3 and 4 in turn gives true, false
    // and true.
    const bool isNew = std::exchange(checkCurationID, offer.ID) != offer.ID;
    noticeTweenPlayer->Owner().SetActive(isNew);
    noticeTweenPlayer->Play(isNew);
}

void UI_CurationInfo::ShowPrice() {
    // Empty without a shop panel; the table's price, such as $ 4.99, then takes the place of the
    // store's.
    const std::string told = ShopPanel::Instance ? ShopPanel::Instance->GetInAppPrice(productInfo->ProductID) : "";
    cost->SetText(told.empty() ? Format("$ {0}", productInfo->Price) : told);
}

void UI_CurationInfo::ShowReward(size_t slot, const TableHeader_PackageData& line) {
    Label& value = *rewardValues[slot];
    value.Tint = RewardStyle::FontColor(line.RewardType);
    // 9999 is written out, while 10000 already goes through ToCurrencyString.
    value.SetText(line.RewardValue < SHORTENED_FROM ? Format("{0}", line.RewardValue)
                                                    : ExtensionMethods::ToCurrencyString(line.RewardValue));
    Sprite& icon = *rewardIcons[slot];
    // Measures the text, so it has to follow SetText. A label at x 100 with a text 40 wide puts
    // the icon at 100 - (8 + 40) = 52.
    icon.Owner().SetLocalPosition(value.Owner().LocalPosition() - Vec3(ICON_GAP + value.TextSize().x, 0, 0));
    icon.SetSpriteName(RewardStyle::CostSprite(line.RewardType));
}

void UI_CurationInfo::OnClickBuy() {
    BuyProduct();
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    clickTweenPlayer->Play();
}

void UI_CurationInfo::BuyProduct() {
    if (!NetworkManager::InternetReachable()) return UI_Popup::Instance->ShowRequireInternet();
    if (!productInfo) return Log::Error("Offer {} has no store product.", checkCurationID);
    // A purchase that the player has called off comes without a text, and is no error.
    APIManager::Instance->BuyProduct(productInfo->ShopItemID, productInfo->ProductID, [](const std::string& error) {
        if (!error.empty()) Log::Error("{}", error);
    });
}
