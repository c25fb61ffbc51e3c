#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

class TechBase;
class TweenRotation;
class UI_Contents;

/// The shop with its three pages: plants, friends and shop items. The interface mode decides which one shows. It passes
/// the game's refreshes on to the pages, open or not, and keeps the store's price texts.
class ShopPanel : public Component {
public:
    /// An index into `Contents`; `Max` is no page.
    enum class eContentType { Plants, Friends, Shop, Max };

    /// Null until the pages have been built.
    static inline Handle<ShopPanel> Instance;

    /// Builds the pages from the tables, once.
    void Initialize();
    void ChangeUIMode(eUIMode mode);
    /// The new page fades in while the old one fades out.
    void SwitchContent(eContentType type);
    UI_Contents& Page(eContentType type) const;

    /// Redraws the items that cost this resource.
    void CheckRefreshItems(Enum_ResourceType type);
    void ForceRefreshItems();
    /// Redraws the items, of any page, that have the ID of one of these techs.
    void RefreshItems(std::span<TechBase* const> techs);
    /// How many items of the page wait to be opened, affordable or not.
    static int GetContentNotifyCount(eContentType type);

    /// Keeps the store's own price text of a product.
    void SetInAppPrice(const std::string& productID, const std::string& price);
    /// Empty until the store has told it.
    const std::string& GetInAppPrice(std::string_view productID) const;

    // These press one button a frame. Start them on an object that stays active while the shop is closed.

    /// Levels every opened plant, `count` rounds over.
    Routine UpgradePlants(int count);
    Routine CreateAll_Dev();
    Routine CreatePlants_Dev();
    Routine CreateFriends_Dev(bool isAllowDuplicates);

    std::array<Handle<UI_Contents>, 3> Contents;

    void OnAwake() override;
    void OnEnable() override;

private:
    void OnPageFadedOut(eContentType type);

    std::map<std::string, std::string, std::less<>> InAppPriceString;
    bool IsInitialize = false;
    eContentType CurrentType = eContentType::Max;
    Handle<TweenRotation> Tween_OnOpen;
};
