#pragma once

#include <span>
#include <string>
#include <string_view>

#include "economy/tech/TechBase.h"
#include "engine/scene/Node.h"

class IGShopUnit;
class Label;
class RequiredResBase;
class Sprite;
class Toggle;
class TweenPlayer;
class UI_IC_Button;
class UI_TechReq;
class Widget;

/// A row of a shop page. It follows the tech of its table row and draws itself for that tech's state; out of view it
/// only notes that a redraw is due. It shows its unit in the row and, while selected, in the garden.
class UI_ItemContainer : public Component {
public:
    virtual Enum_TechTargetType GetTechTargetType() const { return Enum_TechTargetType::None; }
    virtual int GetTableID() const { return 0; }
    /// Whether its cost is paid in this resource.
    virtual bool IsReqResourceType(Enum_ResourceType) const { return false; }
    /// Whether the garden has room for what its button adds.
    virtual bool HasRoom() const { return true; }
    virtual void OnClickButton() {}
    virtual void OnClickBonusButton() {}

    // The drawing of each state. The base colours the previews.
    virtual void OnRefresh_Hidden();
    virtual void OnRefresh_Locked();
    virtual void OnRefresh_Unlockable();
    virtual void OnRefresh_LackedResource();
    virtual void OnRefresh_Unlocked();
    virtual void OnRefresh_Update() {}
    virtual void OnRefresh_Default() {}

    /// An item in view redraws if its state has changed or a redraw is due.
    virtual void OnRefresh();
    /// Where the garden preview stands, local to the ground.
    virtual Vec3 GetPositionInTableInfo() const { return Vec3(0); }

    eTechState NowTechState() const { return TechState; }
    /// The amount of a resource has changed.
    void OnRefresh(Enum_ResourceType type);
    /// Finds the state even out of view, and announces an item that is no longer locked.
    void OnRefreshByForce();
    /// Lets it leave `Unlocked`, once its unit has been taken away.
    void ResetState_Dev() { TechState = PrevTechState = eTechState::None; }
    void RefreshPrefab();
    void ItemCulling();

    void OnToggle();
    /// Selects it, unless its page is closed.
    void SetToggle();
    void PlayButtonTween();
    /// Turns the camera to the live unit, or else to a copy of the row's preview that stands in for it.
    void OnCreateTemporaryUnit();
    void OnReleaseTemporaryUnit();
    Node* GetCloneShopUnit(int layer);

    Handle<Label> CurrentName;
    Handle<Label> Description;
    Handle<Sprite> CurrentImage;
    /// May be null.
    Handle<Sprite> SelectShade;
    Handle<Node> FGShade_Lock;
    Handle<Label> FGShade_Lock_ButtonLabel;
    Handle<Label> FGShade_Lock_ButtonValue;
    Handle<UI_IC_Button> RightSideButton;
    Handle<Node> NoticeIcon;
    /// Active only while the item is in view; may be null.
    Handle<Node> SwitchPrefab;
    /// The `ModelView` at `CurrentImage` that draws the preview.
    Handle<Node> PreviewStage;
    /// The preview in the row; may be null.
    Handle<IGShopUnit> Unit;
    /// The preview in the garden, or the live unit.
    Handle<Node> TemporaryShopUnit;
    /// Null means the one on the item's own node.
    Handle<Widget> UI_Widget;
    Handle<Toggle> UI_Toggle;
    Handle<TweenPlayer> ButtonTween;
    std::string TitleLocalizationKey;
    std::string DescriptionLocalizationKey;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override { OnReleaseTemporaryUnit(); }

protected:
    /// `T` is `IGShopPlants` or `IGShopFriends`. Null, after an error line, without a template.
    template <class T>
    T* CreateShopUnit(int tableIndex, eUnitType unitType, std::string_view preFabName);
    /// Makes it the row's `Unit`, hidden until the row is in view. Null is ignored.
    void PlaceShopUnit(IGShopUnit* unit);

    const std::string& LocalTitle() const;
    /// The cost that opening it pays; null when its tech has none.
    const RequiredResBase* FirstCost() const;
    void ShowLock(std::span<const Handle<UI_TechReq>> requirements);
    /// The button of an item that is not yet opened: the offer, or what is lacking for it.
    void ShowOpeningCost(std::string_view offerKey);
    /// The button of an opened item.
    void ShowNextCost(std::string_view captionKey, Enum_ResourceType resource, double cost);
    /// Selects the item on its new unit, after a purchase that made one.
    void SelectNewUnit();
    /// The toast for a first unit.
    void AnnounceUnlock(std::string_view titleKey, std::string_view messageKey) const;

    bool IsShow = false;

private:
    bool IsOnOpenPage() const { return IsEnabled() && Owner().IsActiveInTree(); }
    /// True when the state has changed. `Unlocked` is final.
    bool RecomputeState();
    void AnnounceRelease() const;
    void DrawReserved();
    void ShowOnPreviews(void (IGShopUnit::*look)());
    /// Null too while the live unit stands in for it.
    IGShopUnit* GardenPreview() const;

    eTechState TechState = eTechState::None;
    eTechState PrevTechState = eTechState::None;
    bool ReserveRefresh = false;
};
