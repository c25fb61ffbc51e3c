/*
 * Keeps a shop row in step with its tech and manages its two previews. The refresh calls find the
 * state through RecomputeState and mark a redraw in ReserveRefresh; DrawReserved carries it out
 * once the row is in view on an open page, and RefreshPrefab picks the drawing for the state.
 * ItemCulling sets the visibility that all this depends on. Selecting the row puts the live unit
 * or a copy of the row's preview into TemporaryShopUnit for the camera, and deselecting or
 * disabling lets it go.
 */
#include "ui/lists/shop/UI_ItemContainer.h"

#include "data/common/Extention.h"
#include "data/text/LocalLanguageManager.h"
#include "economy/tech/TechManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "ui/lists/shop/UI_IC_Button.h"
#include "ui/lists/shop/UI_TechReq.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/units/IGShopUnit.h"
#include "world/units/UnitCreator.h"

namespace {

// The Skyvine tech whose required level ShowLock writes on the shade.
constexpr int TREE_TECH_ID = 1;
/// How far below the middle of its picture a preview stands.
constexpr float PREVIEW_DROP = 45;
constexpr float HALF_TURN = 180;

const std::string& Text(std::string_view key) {
    return LocalLanguageManager::GetLocalString(key);
}

// Holding 30 of a cost of 120 gives 0.25, and 500 of 120 is capped at 1. A cost of 0 gives 0
// instead of a division by zero.
float ShareHeld(Enum_ResourceType resource, double cost) {
    return cost == 0 ? 0
                     : static_cast<float>(std::min(ZQGameManager::Instance->GetResourceNumber(resource) / cost, 1.0));
}

} // namespace

void UI_ItemContainer::OnAwake() {
    // A toggle or widget that was assigned beforehand is kept; the item's own node is searched
    // only for what is missing.
    if (!UI_Toggle) UI_Toggle = Owner().Get<Toggle>();
    if (!UI_Widget) UI_Widget = Owner().Get<Widget>();
    if (RightSideButton) ButtonTween = RightSideButton->Owner().Get<TweenPlayer>();
}

void UI_ItemContainer::OnEnable() {
    // OnDisable has released the garden preview, so a selected item makes it again. That also
    // redraws the row, which is why the reserved redraw is the other branch.
    if (UI_Toggle && UI_Toggle->IsOn()) {
        OnCreateTemporaryUnit();
    } else if (IsShow && ReserveRefresh) {
        RefreshPrefab();
    }
}

// Refreshing

void UI_ItemContainer::OnRefresh() {
    if (!IsShow) return;
    // The flag is only ever raised here, so a redraw reserved earlier survives a call that finds
    // the state unchanged.
    if (RecomputeState()) ReserveRefresh = true;
    DrawReserved();
}

void UI_ItemContainer::OnRefresh(Enum_ResourceType type) {
    // The need is noted before the visibility test, so a change of resource that arrives out of
    // view is still drawn later. Once a redraw is due, a change of any resource can trigger it.
    ReserveRefresh = ReserveRefresh || IsReqResourceType(type);
    if (!ReserveRefresh || !IsShow || !IsOnOpenPage()) return;
    RecomputeState();
    DrawReserved();
}

void UI_ItemContainer::OnRefreshByForce() {
    // RecomputeState has to run first, as it sets the PrevTechState that is compared next. An item
    // that goes from Locked straight to Unlocked is not announced.
    const bool isReleased = RecomputeState() && PrevTechState == eTechState::Locked;
    if (isReleased && (TechState == eTechState::Unlockable || TechState == eTechState::LackedResource)) {
        AnnounceRelease();
    }
    ReserveRefresh = true;
    DrawReserved();
}

bool UI_ItemContainer::RecomputeState() {
    if (TechState == eTechState::Unlocked) return false;
    // The exchange hands the old state to PrevTechState while storing the new one. From Locked to
    // Unlockable the result is true; a second call finds Unlockable in both and returns false.
    PrevTechState = std::exchange(TechState, TechManager::GetTechState(GetTechTargetType(), GetTableID()));
    return TechState != PrevTechState;
}

void UI_ItemContainer::AnnounceRelease() const {
    std::string_view key;
    if (GetTechTargetType() == Enum_TechTargetType::Friend) key = "friends_release_notice_msg";
    if (GetTechTargetType() == Enum_TechTargetType::Plant) key = "plants_release_notice_msg";
    // The lambda holds copies of the keys rather than the item, so the toast can make its text
    // without it.
    UI_Popup::Instance->ShowToast(
        [key = std::string(key), title = TitleLocalizationKey] { return Format(Text(key), Text(title)); });
}

void UI_ItemContainer::DrawReserved() {
    if (!ReserveRefresh || !IsShow || !IsOnOpenPage()) return;
    RefreshPrefab();
    // The flag is cleared only after a drawing. An item on a closed page keeps it, and OnEnable
    // looks at it when the page opens.
    ReserveRefresh = false;
}

// Draws the state as last computed and does not ask TechManager. A state without a case of its
// own, such as None, gets the default drawing.
void UI_ItemContainer::RefreshPrefab() {
    switch (TechState) {
        case eTechState::Hidden: return OnRefresh_Hidden();
        case eTechState::Locked: return OnRefresh_Locked();
        case eTechState::Unlockable: return OnRefresh_Unlockable();
        case eTechState::LackedResource: return OnRefresh_LackedResource();
        case eTechState::Unlocked: return OnRefresh_Unlocked();
        default: return OnRefresh_Default();
    }
}

void UI_ItemContainer::ItemCulling() {
    const auto* list = Owner().GetInParents<ScrollView>();
    const bool isVisible = !list || list->IsVisible(*UI_Widget);
    // The exchange stores the new visibility and yields the old one, so the nodes are switched and
    // the row refreshed only when it enters or leaves the view. Without a ScrollView above it, the
    // item counts as visible.
    if (isVisible == std::exchange(IsShow, isVisible)) return;

    if (Unit) Unit->Owner().SetActive(IsShow);
    if (SwitchPrefab) SwitchPrefab->SetActive(IsShow);
    if (IsShow) OnRefresh();
}

// The previews

void UI_ItemContainer::OnRefresh_Hidden() {
    ShowOnPreviews(&IGShopUnit::OnHiddenState);
}

void UI_ItemContainer::OnRefresh_Locked() {
    ShowOnPreviews(&IGShopUnit::OnLockedState);
}

void UI_ItemContainer::OnRefresh_Unlockable() {
    ShowOnPreviews(&IGShopUnit::OnUnlockableState);
}

void UI_ItemContainer::OnRefresh_LackedResource() {
    ShowOnPreviews(&IGShopUnit::OnLackedResourceState);
}

void UI_ItemContainer::OnRefresh_Unlocked() {
    if (Unit) Unit->OnUnlockedState();
    OnReleaseTemporaryUnit();
}

void UI_ItemContainer::ShowOnPreviews(void (IGShopUnit::*look)()) {
    if (Unit) std::invoke(look, *Unit);
    if (IGShopUnit* preview = GardenPreview()) std::invoke(look, *preview);
}

IGShopUnit* UI_ItemContainer::GardenPreview() const {
    return TemporaryShopUnit ? TemporaryShopUnit->Get<IGShopUnit>() : nullptr;
}

template <class T>
T* UI_ItemContainer::CreateShopUnit(int tableIndex, eUnitType unitType, std::string_view preFabName) {
    // An exception ends as a log line and a null result, like a missing template, so one bad unit
    // does not stop the caller.
    try {
        Node* node = Templates::Instantiate(UnitManager::TemplateKey(unitType, preFabName));
        if (!node) {
            Log::Error("PreFab is null!\nMayBe wrong prefab path : ({}:{})", preFabName, tableIndex);
            return nullptr;
        }
        T& unit = node->Add<T>();
        unit.SetUnitInfo(tableIndex, unitType, preFabName);
        return &unit;
    } catch (const std::exception& failure) {
        Log::Error("Instantiate failed : {}\n{}", preFabName, failure.what());
        return nullptr;
    }
}

// The template's body is in this source file, so the two types that other files use must be
// instantiated here, or linking fails.
template IGShopPlants* UI_ItemContainer::CreateShopUnit(int, eUnitType, std::string_view);
template IGShopFriends* UI_ItemContainer::CreateShopUnit(int, eUnitType, std::string_view);

void UI_ItemContainer::PlaceShopUnit(IGShopUnit* unit) {
    // Null is stored as well and leaves the row without a preview, which the users of Unit test
    // for.
    Unit = unit;
    if (!unit) return;
    unit->OnCreate();
    unit->OnRefresh();
    unit->SetParentTransform(PreviewStage);
    unit->SetPosition({0, -PREVIEW_DROP, 0});
    unit->SetRotation(Euler(0, HALF_TURN, 0));
    Extention::ChangeLayerAllChildren(unit->Owner(), Layers::Named("3DUI"));
    // The unit starts hidden; ItemCulling turns it on when the row comes into view.
    unit->Owner().SetActive(false);
}

void UI_ItemContainer::OnToggle() {
    if (SelectShade) SelectShade->Owner().SetActive(UI_Toggle->IsOn());
    if (UI_Toggle->IsOn()) {
        OnCreateTemporaryUnit();
    } else {
        OnReleaseTemporaryUnit();
    }
}

void UI_ItemContainer::SetToggle() {
    if (IsOnOpenPage() && UI_Toggle) UI_Toggle->SetOn(true);
}

void UI_ItemContainer::OnCreateTemporaryUnit() {
    if (!TemporaryShopUnit) {
        // The table ID doubles as the unit's index, so a unit already in the garden is preferred
        // to a copy. A copy needs the row's Unit; without either there is nothing to show.
        const IGUnit* live = UnitCreator::Instance->GetUnit(GetTableID());
        TemporaryShopUnit = live ? &live->Owner() : GetCloneShopUnit(Layers::IGNORE_RAYCAST);
    }
    if (!TemporaryShopUnit) return;
    TemporaryShopUnit->SetActive(true);
    ZQCameraManager::Instance->SetCamera_Clicker(TemporaryShopUnit, false);
    // This has to follow the camera call: in the Unlocked state the base drawing releases
    // TemporaryShopUnit and sets it to null.
    RefreshPrefab();
}

void UI_ItemContainer::OnReleaseTemporaryUnit() {
    // Only a node with an IGShopUnit is destroyed. The live unit has none, so it stays in the
    // garden and just the handle is cleared.
    if (IGShopUnit* preview = GardenPreview()) preview->Owner().Destroy();
    TemporaryShopUnit = nullptr;
}

Node* UI_ItemContainer::GetCloneShopUnit(int layer) {
    if (!Unit) return nullptr;
    Node& clone = Unit->Owner().Duplicate();
    IGShopUnit& preview = *clone.Get<IGShopUnit>();
    preview.OnCreate();
    UnitCreator::Instance->CreateTemporaryObjectInGround(clone);
    // Position, turn and scale are set once the copy is in the ground, as the values it brought
    // along were meant for the row's picture.
    clone.SetLocalPosition(GetPositionInTableInfo());
    clone.SetLocalRotation(Euler(0, HALF_TURN, 0));
    clone.SetLocalScale(1);
    Extention::ChangeLayerAllChildren(clone, layer);
    preview.Set3DPreview(true);
    return &clone;
}

// What plants and friends share

const std::string& UI_ItemContainer::LocalTitle() const {
    return Text(TitleLocalizationKey);
}

const RequiredResBase* UI_ItemContainer::FirstCost() const {
    const auto costs = TechManager::GetRequiredResInfo(GetTechTargetType(), GetTableID());
    return costs.empty() ? nullptr : costs.front();
}

void UI_ItemContainer::ShowLock(std::span<const Handle<UI_TechReq>> requirements) {
    const TechBase* treeLevel =
        TechManager::GetRequiredTechInfo(GetTechTargetType(), GetTableID(), Enum_TechTargetType::Skyvine, TREE_TECH_ID);
    CurrentName->SetText(LocalTitle());
    FGShade_Lock->SetActive(true);
    FGShade_Lock_ButtonLabel->SetText(Text("ic_locked"));
    FGShade_Lock_ButtonValue->SetText(treeLevel ? std::to_string(treeLevel->Value) : "");

    // The cast gives null when the tech is missing or of another kind, and that null is passed on.
    // Each requirement gets its place in the list, counted from 0.
    const auto* tech = dynamic_cast<const TechInfo*>(TechManager::FindTech(GetTechTargetType(), GetTableID()));
    for (int index = 0; const auto& requirement : requirements) requirement->SetReqTechInfo(tech, index++);
}

void UI_ItemContainer::ShowOpeningCost(std::string_view offerKey) {
    const auto costs = TechManager::GetRequiredResInfo(GetTechTargetType(), GetTableID());
    RightSideButton->SetReqResourceInfo(costs);
    // Only the first cost is named and measured, even if there are several. In any other state the
    // gauge is full and the caption is the offer.
    if (TechState == eTechState::LackedResource && !costs.empty()) {
        const RequiredResBase& cost = *costs.front();
        const std::string& resourceName = Text(ToLower(Format("res_name_{0}", cost.Resource)));
        RightSideButton->Description->SetText(Format(Text("ic_lacked"), resourceName));
        RightSideButton->SetActiveReqRes(ShareHeld(cost.Resource, cost.Cost()), true);
    } else {
        RightSideButton->Description->SetText(Text(offerKey));
        RightSideButton->SetActiveReqRes(1, true);
    }
}

void UI_ItemContainer::ShowNextCost(std::string_view captionKey, Enum_ResourceType resource, double cost) {
    RightSideButton->Description->SetText(Text(captionKey));
    RightSideButton->SetReqResourceInfo(resource, cost);
    RightSideButton->SetActiveReqRes(ShareHeld(resource, cost), false);
}

void UI_ItemContainer::PlayButtonTween() {
    if (ButtonTween && IsOnOpenPage()) ButtonTween->Play();
}

void UI_ItemContainer::SelectNewUnit() {
    // The old preview must go first, because OnCreateTemporaryUnit keeps a TemporaryShopUnit that
    // is still set and would not look for the new live unit.
    OnReleaseTemporaryUnit();
    // Selected already, it had the camera on the preview that has just gone.
    if (IsOnOpenPage() && UI_Toggle && UI_Toggle->IsOn()) OnCreateTemporaryUnit();
    SetToggle();
    PlayButtonTween();
}

void UI_ItemContainer::AnnounceUnlock(std::string_view titleKey, std::string_view messageKey) const {
    // The views are copied into strings, since the toast may call the lambda after the caller's
    // text is gone.
    UI_Popup::Instance->ShowToast(
        [titleKey = std::string(titleKey), messageKey = std::string(messageKey), title = TitleLocalizationKey] {
            return Text(titleKey) + ' ' + Format(Text(messageKey), Text(title));
        });
}
