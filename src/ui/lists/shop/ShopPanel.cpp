/*
 * Switches between the shop's pages with crossfades and passes refreshes on to them. `Initialize`
 * must run first, since it fills the pages and publishes `Instance`. `CurrentType` names the page
 * wanted now, with `Max` for none, and changes before any fade starts. The panel itself is
 * switched off only when a fade-out ends and no page is active.
 */
#include "ui/lists/shop/ShopPanel.h"

#include <utility>

#include "data/tables/TableDataManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Tween.h"
#include "ui/lists/shop/UI_Contents.h"

namespace {

constexpr float FADE_SECONDS = 0.2f;

} // namespace

void ShopPanel::OnAwake() {
    Tween_OnOpen = Owner().Get<TweenRotation>();
}

void ShopPanel::OnEnable() {
    if (Tween_OnOpen) Tween_OnOpen->Restart();
}

void ShopPanel::Initialize() {
    if (IsInitialize) return;
    // Every page starts hidden, so the first switch has only one to show.
    for (const auto& page : Contents) page->Owner().SetActive(false);
    Page(eContentType::Plants).Initialize(TableDataManager::GetEnumeratorOrNull<TableHeader_PlantsInfo>());
    Page(eContentType::Friends).Initialize(TableDataManager::GetEnumeratorOrNull<TableHeader_FriendsInfo>());
    Page(eContentType::Shop).Initialize(TableDataManager::GetEnumeratorOrNull<TableHeader_ShopItemInfo>());
    // Set after the pages are filled, so `GetContentNotifyCount` answers 0 until there is
    // something to count.
    Instance = this;
    IsInitialize = true;
}

UI_Contents& ShopPanel::Page(eContentType type) const {
    return *Contents.at(static_cast<size_t>(type));
}

void ShopPanel::ChangeUIMode(eUIMode mode) {
    switch (mode) {
        case eUIMode::Shop: return SwitchContent(eContentType::Shop);
        case eUIMode::ShopPlant: return SwitchContent(eContentType::Plants);
        case eUIMode::ShopFriend: return SwitchContent(eContentType::Friends);
        // Any mode without a page of its own closes the shop.
        default: return SwitchContent(eContentType::Max);
    }
}

void ShopPanel::SwitchContent(eContentType type) {
    // Asking for the current page again would otherwise fade the same page in and out at once.
    if (type == CurrentType) return;
    const eContentType previous = std::exchange(CurrentType, type);
    if (type != eContentType::Max) {
        // The panel may have been switched off by the last fade-out, and a page under an inactive
        // parent would not show.
        Owner().SetActive(true);
        Page(type).Owner().SetActive(true);
        Page(type).DoFadeIn(FADE_SECONDS);
    }
    if (previous != eContentType::Max) {
        Page(previous).DoFadeOut(FADE_SECONDS, [self = Handle(this), previous] { self->OnPageFadedOut(previous); });
    }
}

void ShopPanel::OnPageFadedOut(eContentType type) {
    Page(type).Owner().SetActive(false);
    // Another page may have been opened meanwhile, or still be on its way out.
    const bool isAnyPageShown =
        std::ranges::any_of(Contents, [](const auto& page) { return page->Owner().IsActive(); });
    // Going from Plants to Shop, Shop is already active when Plants has faded, so the panel stays.
    // Going to `Max` leaves no page active and the panel goes too.
    if (!isAnyPageShown) Owner().SetActive(false);
}

void ShopPanel::CheckRefreshItems(Enum_ResourceType type) {
    // Hidden pages are told as well, so they are not left behind when opened.
    for (const auto& page : Contents) page->OnRefreshCheckItems(type);
}

void ShopPanel::ForceRefreshItems() {
    for (const auto& page : Contents) page->ForceRefreshItems();
}

void ShopPanel::RefreshItems(std::span<TechBase* const> techs) {
    for (const auto& page : Contents) page->RefreshItems(techs);
}

int ShopPanel::GetContentNotifyCount(eContentType type) {
    // Static, so it can be asked before the panel is set up; `Max` has no page and counts as 0.
    return Instance && type != eContentType::Max ? Instance->Page(type).NotifyCount() : 0;
}

void ShopPanel::SetInAppPrice(const std::string& productID, const std::string& price) {
    InAppPriceString[productID] = price;
}

const std::string& ShopPanel::GetInAppPrice(std::string_view productID) const {
    // Static because a reference to it is returned and has to outlive the call.
    static const std::string UNKNOWN;
    const auto found = InAppPriceString.find(productID);
    return found == InAppPriceString.end() ? UNKNOWN : found->second;
}

Routine ShopPanel::UpgradePlants(int count) {
    return Page(eContentType::Plants).UpgradeAuto(count);
}
