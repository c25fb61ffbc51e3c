/*
 * Fills one list from a table, then relays refreshes, culling and automatic presses to the items
 * it holds. Each `Initialize` turns rows into instantiated templates, binds the table row,
 * registers the item under its table ID, and ends in `FinishBuilding`. `Items` is the shared
 * state: the refreshes, the notice count and `UpgradeAuto` work through it. The scroll view's
 * callbacks only set a flag, which `ItemCulling` reads on the next fixed step.
 */
#include "ui/lists/shop/UI_Contents.h"

#include <algorithm>

#include "data/common/ClientVersionValue.h"
#include "data/tables/CommonConfig.h"
#include "data/tables/TableRecords.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "ui/lists/shop/UI_IC_CollectableObject.h"
#include "ui/lists/shop/UI_IC_Flower.h"
#include "ui/lists/shop/UI_IC_ShopItem.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/controls/UI_FadeInOut.h"

namespace {

// Joins a sales type to the localization key of the heading that stands above its rows.
struct Section {
    Enum_SalesType SalesType;
    const char* SubTitleKey;
};

// The order here is the order on screen, since rows are appended as the sections are walked. A
// sales type that is missing from this array gets neither a heading nor items.
constexpr Section SECTIONS[] = {{Enum_SalesType::HoldTap, "subtitle_shop_buyholdtap"},
                                {Enum_SalesType::RandomBox, "subtitle_shop_buyrandbox"},
                                {Enum_SalesType::RewardAD, "subtitle_shop_rewardad"},
                                {Enum_SalesType::ByGem, "subtitle_shop_buytime"},
                                {Enum_SalesType::Cash, "subtitle_shop_buygem"}};

// Both versions go through `MakeVersion` before they are compared. A row whose minimum equals the
// running build is on sale.
bool IsOnSale(const TableHeader_ShopItemInfo& row) {
    return row.IsOpen && ExtensionMethods::MakeVersion(row.MinVersion) <=
                             ExtensionMethods::MakeVersion(ClientVersionValue::BuildVersion);
}

Node* InstantiateRow(std::string_view templatePath) {
    Node* row = Templates::Instantiate(templatePath);
    if (!row) Log::Error("PreFab is null!\nMayBe wrong prefab path");
    return row;
}

} // namespace

void UI_Contents::OnAwake() {
    if (!UI_PanelFadeInOut) UI_PanelFadeInOut = Owner().Get<UI_FadeInOut>();
    if (Contents_UIView) {
        // Dragging and the glide after it both raise the flag, and only the stop lowers it, so
        // culling goes on until the list is at rest.
        const auto noteMoving = [this](bool isMoving) {
            return [self = Handle(this), isMoving] { self->IsMoveScrollView = isMoving; };
        };
        Contents_UIView->OnDragStarted.Add(noteMoving(true));
        Contents_UIView->OnMomentumMove.Add(noteMoving(true));
        Contents_UIView->OnStoppedMoving.Add(noteMoving(false));
    }
    if (ExistButton) ExistButton->OnClick.Add([] { UI3D_All::Instance->SetCancelCommand(); });
}

void UI_Contents::OnEnable() {
    // The text is looked up at each opening, so a language changed while the page was closed shows
    // up here.
    if (Title && !TitleLocalKey.empty()) Title->SetText(LocalLanguageManager::GetLocalString(TitleLocalKey));
    OnRefreshCheckItems();
    RefreshSubTitle();
    // A list that was closed in mid-glide has come to rest unwatched.
    ForceCulling = true;
}

void UI_Contents::Initialize(const std::vector<TableHeader_PlantsInfo>* plantsIter) {
    if (!plantsIter) return Log::Error("plantsIter is null!!");
    for (const auto& row : *plantsIter) {
        if (row.IsOpenedAtFirstTime) AddItemToContainer(&row);
    }
    FinishBuilding();
}

void UI_Contents::Initialize(const std::vector<TableHeader_FriendsInfo>* friendsIter) {
    if (!friendsIter) return Log::Error("friendsIter is null!!");
    for (const auto& row : *friendsIter) {
        if (row.IsOpenedAtFirstTime) AddItemToContainer(&row);
    }
    FinishBuilding();
}

void UI_Contents::Initialize(const std::vector<TableHeader_ShopItemInfo>* shopitemIter) {
    if (!shopitemIter) return Log::Error("shopitemIter is null!!");
    // The whole table is scanned once per section, so rows are grouped by section but keep their
    // table order inside it. Rows of Cash, HoldTap, Cash come out as HoldTap, Cash, Cash. A
    // section with nothing on sale gets no heading.
    for (const Section& section : SECTIONS) {
        const auto belongs = [&](const auto& row) { return row.SalesType == section.SalesType && IsOnSale(row); };
        if (std::ranges::any_of(*shopitemIter, belongs)) AddSubTitle(section.SubTitleKey);
        for (const auto& row : *shopitemIter) {
            if (belongs(row)) AddItemToContainer(&row);
        }
    }
    FinishBuilding();
}

// Returns null when the template cannot be made or lacks the wanted component, and the callers
// then skip that table row. A node of the wrong kind is destroyed before it is ever put into the
// list.
template <class T>
T* UI_Contents::CreateItemContainer(std::string_view templatePath) {
    Node* row = InstantiateRow(templatePath);
    if (!row) return nullptr;
    T* item = row->Get<T>();
    if (item) {
        Append(*row);
    } else {
        Log::Error("Casting failed!\nMayBe wrong prefab");
        row->Destroy();
    }
    return item;
}

void UI_Contents::AddItemToContainer(const TableHeader_PlantsInfo* row) {
    const std::string& path = CommonConfig::GetValue(TableEnum_CommonConfig::PlantsOutlinePreFabPath);
    if (auto* item = CreateItemContainer<UI_IC_Flower>(path)) {
        item->SetStaticInfo(row);
        Register(*item, "Plant");
    }
}

void UI_Contents::AddItemToContainer(const TableHeader_FriendsInfo* row) {
    const std::string& path = CommonConfig::GetValue(TableEnum_CommonConfig::FriendsOutlinePreFabPath);
    if (auto* item = CreateItemContainer<UI_IC_CollectableObject>(path)) {
        // Binding must come before `Register`: the friend's `GetTableID` returns 0 until the row's
        // ID has been taken over.
        item->SetStaticInfo(row);
        Register(*item, "Friend");
    }
}

void UI_Contents::AddItemToContainer(const TableHeader_ShopItemInfo* row) {
    const std::string& path = CommonConfig::GetValue(TableEnum_CommonConfig::ShopOutlinePreFabPath);
    if (auto* item = CreateItemContainer<UI_IC_ShopItem>(path)) {
        item->SetPreFab(row);
        Register(*item, "Item");
    }
}

void UI_Contents::AddSubTitle(const std::string& key) {
    const std::string& path = CommonConfig::GetValue(TableEnum_CommonConfig::UITableSubTitlePreFabPath);
    if (path.empty()) return Log::Error("AddSubTitle() Prefab Path is null");
    Node* row = InstantiateRow(path);
    if (!row) return;

    Append(*row);
    if (auto* label = row->GetInChildren<Label>()) {
        label->SetText(LocalLanguageManager::GetLocalString(key));
        // The label is kept under its key so that `RefreshSubTitle` can write it again in another
        // language without rebuilding the list.
        SubTitleKeyLabels[key] = label;
    }
}

void UI_Contents::Append(Node& row) {
    row.SetParent(Anchor_UIGrid, Node::Keep::LocalPose);
}

// The node's name joins prefix and ID, so friend 7 becomes "Friend7". IDs must be unique within a
// page: a second item with the same ID would replace the first in `Items`, and the first row would
// stay in the list without further refreshes.
void UI_Contents::Register(UI_ItemContainer& item, std::string_view namePrefix) {
    item.Owner().Name = Format("{0}{1}", namePrefix, item.GetTableID());
    Items[item.GetTableID()] = item;
}

// Draws the new items regardless of resource, then lays out the list once for all rows instead of
// once per row.
void UI_Contents::FinishBuilding() {
    ForceRefreshItems();
    if (auto* layout = Anchor_UIGrid->Get<Layout>()) layout->Reposition();
}

// The two states differ only in whether the cost can be paid, so both count. Two Unlockable, three
// LackedResource and four Unlocked items give 5.
int UI_Contents::NotifyCount() const {
    return std::ranges::count_if(Items, [](const auto& entry) {
        const eTechState state = entry.second->NowTechState();
        return state == eTechState::Unlockable || state == eTechState::LackedResource;
    });
}

void UI_Contents::OnRefreshCheckItems() {
    for (const auto& [id, item] : Items) item->OnRefresh();
}

void UI_Contents::OnRefreshCheckItems(Enum_ResourceType type) {
    for (const auto& [id, item] : Items) item->OnRefresh(type);
}

void UI_Contents::ForceRefreshItems() {
    for (const auto& [id, item] : Items) item->OnRefreshByForce();
}

// A tech without an item here is skipped, so the same mixed span can be handed to every page.
void UI_Contents::RefreshItems(std::span<TechBase* const> techs) {
    for (const TechBase* tech : techs) {
        if (const auto* item = Items.Find(tech->ID)) (*item)->OnRefreshByForce();
    }
}

void UI_Contents::RefreshSubTitle() {
    for (const auto& [key, label] : SubTitleKeyLabels) label->SetText(LocalLanguageManager::GetLocalString(key));
}

// Runs at each fixed step but does nothing while the list rests. `ForceCulling` lets a single pass
// through without movement, for the first showing and after each reopening.
void UI_Contents::ItemCulling() {
    if (!IsMoveScrollView && !ForceCulling) return;
    for (const auto& [id, item] : Items) item->ItemCulling();
    ForceCulling = false;
}

void UI_Contents::DoToggleFirstItem() {
    if (!Items.empty()) Items.begin()->second->SetToggle();
}

void UI_Contents::DoFadeIn(float seconds, std::function<void()> callback) {
    if (UI_PanelFadeInOut) UI_PanelFadeInOut->DoFadeIn(seconds, std::move(callback));
}

void UI_Contents::DoFadeOut(float seconds, std::function<void()> callback) {
    if (UI_PanelFadeInOut) UI_PanelFadeInOut->DoFadeOut(seconds, std::move(callback));
}

// The state is read at each item's turn, so one that is opened during the run joins in from then
// on. The wait follows a press only: two opened items and a count of 3 make six presses over six
// frames, while a page without opened items finishes at once.
Routine UI_Contents::UpgradeAuto(int count) {
    for (int round = 0; round < count; ++round) {
        for (const auto& [id, item] : Items) {
            if (item->NowTechState() != eTechState::Unlocked) continue;
            item->OnClickButton();
            co_await NextFrame();
        }
    }
}
