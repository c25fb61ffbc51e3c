#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class ScrollView;
class TechBase;
class UI_FadeInOut;
class UI_ItemContainer;
struct TableHeader_FriendsInfo;
struct TableHeader_PlantsInfo;
struct TableHeader_ShopItemInfo;

/// One page of the shop: a scrolling list that is filled once from a table, with an item for each listed row. While the
/// list moves it tells the items whether they are in view.
class UI_Contents : public Component {
public:
    /// A null table is logged and leaves the page empty.
    void Initialize(const std::vector<TableHeader_PlantsInfo>* plantsIter);
    void Initialize(const std::vector<TableHeader_FriendsInfo>* friendsIter);
    void Initialize(const std::vector<TableHeader_ShopItemInfo>* shopitemIter);

    /// The items whose requirements are met but that have not been opened.
    int NotifyCount() const;
    void OnRefreshCheckItems();
    void OnRefreshCheckItems(Enum_ResourceType type);
    void ForceRefreshItems();
    void RefreshItems(std::span<TechBase* const> techs);
    void RefreshSubTitle();
    void ItemCulling();
    void DoToggleFirstItem();

    /// Without a fader nothing happens, and the callback never runs.
    void DoFadeIn(float seconds, std::function<void()> callback = {});
    void DoFadeOut(float seconds, std::function<void()> callback = {});

    // These press one button a frame.

    /// Presses every opened item, `count` rounds over.
    Routine UpgradeAuto(int count);
    Routine CreateAllUnitByItem_Dev();
    /// Passes over the kinds that are in the garden already.
    Routine CreateSingleFriend_Dev();

    /// By table ID.
    OrderedMap<int, Handle<UI_ItemContainer>> Items;
    /// May be null.
    Handle<ScrollView> Contents_UIView;
    /// The parent of the rows, with the layout that places them.
    Handle<Node> Anchor_UIGrid;
    std::string TitleLocalKey;
    /// May be null.
    Handle<Label> Title;
    /// Null means the one on the page's own node.
    Handle<UI_FadeInOut> UI_PanelFadeInOut;
    /// The close button; may be null.
    Handle<Button> ExistButton;

    void OnAwake() override;
    void OnEnable() override;
    void OnStart() override { DoToggleFirstItem(); }
    void OnFixedStep() override { ItemCulling(); }

private:
    void AddItemToContainer(const TableHeader_PlantsInfo* row);
    void AddItemToContainer(const TableHeader_FriendsInfo* row);
    void AddItemToContainer(const TableHeader_ShopItemInfo* row);
    void AddSubTitle(const std::string& key);
    template <class T>
    T* CreateItemContainer(std::string_view templatePath);
    /// Makes it the last row of the list, for the layout to place.
    void Append(Node& row);
    void Register(UI_ItemContainer& item, std::string_view namePrefix);
    void FinishBuilding();

    OrderedMap<std::string, Handle<Label>> SubTitleKeyLabels;
    /// The list is being dragged or is still gliding.
    bool IsMoveScrollView = false;
    bool ForceCulling = true;
};
