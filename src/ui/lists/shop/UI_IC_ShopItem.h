#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/text/LocalLanguageManager.h"
#include "economy/rewards/RandomBoxManager.h"
#include "services/facade/AdUnitType.h"
#include "ui/lists/shop/UI_ItemContainer.h"

struct TableHeader_ShopItemInfo;
struct TableHeader_StoreProductInfo;

/// Something sold for gems, for a video or in the store. It has no tech: while in view it watches the gems, the cool
/// time, the video and the store's price, and redraws when one of them changes.
class UI_IC_ShopItem : public UI_ItemContainer {
public:
    void SetPreFab(const TableHeader_ShopItemInfo* info);
    int GetTableID() const override { return ID; }
    void OnClickButton() override;
    /// True when a purchase was made or started, or a message shown; false when it was refused without a word.
    bool BuyProduct();
    void OnRefresh() override;
    using UI_ItemContainer::OnRefresh;

    /// Stands in for the button once a one-time offer is owned.
    Handle<Node> BuyLockImage;

    void OnFixedStep() override;

private:
    /// All that the display depends on besides the row and the store's price.
    struct Conditions {
        bool operator==(const Conditions&) const = default;

        LocalLanguageManager::CountryCode Language{};
        int Gems = 0;
        /// Whole seconds left, while the video cools down.
        std::optional<int> CoolSeconds;
        bool IsVideoReady = false;
        bool IsOwned = false;
    };

    Conditions CurrentConditions() const;
    std::optional<int> CoolSeconds() const;
    AdUnitType Placement() const;
    bool IsVideoReady() const;
    bool IsOwned() const;
    /// Empty until the store has told it.
    std::string_view StorePrice() const;

    void OnRefreshGemType();
    void OnRefreshRewardADType();
    void OnRefreshCashType();
    void OnRefreshRandomBoxType();
    void OnRefreshHoldTap();
    const std::string& RewardName() const;
    std::string GetRewardDesc(std::string_view rewardName) const;
    std::string GetRewardDescButton(std::string_view rewardName) const;
    void ShowGemPrice(std::string_view rewardName);
    void ShowVideoOffer(std::string_view offer, Enum_SalesType look);
    void ShowStorePrice(std::string_view caption);

    bool BuyProductByGem();
    bool BuyProductRewardAD();
    bool BuyProductCash();
    bool BuyProductRandomBox();
    bool BuyProductHoldTap();
    bool BuyRandomBoxByGem();
    std::optional<RandomBoxManager::Reward> DrawRandomBox() const;
    /// Grants the reward for the row's price in gems, and saves. A refused reward costs nothing.
    bool SellForGems(RandomBoxManager::Reward reward) const;
    bool OfferVideo(RandomBoxManager::Reward reward) const;
    bool StartStorePurchase() const;

    const TableHeader_ShopItemInfo* tableInfo = nullptr;
    /// Null unless it is paid in cash and the store sells it.
    const TableHeader_StoreProductInfo* productInfo = nullptr;
    int ID = 0;
    Conditions shown;
    std::string shownStorePrice;
};
