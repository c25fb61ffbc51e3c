#pragma once

#include <functional>
#include <span>

#include "data/tables/TableEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "flow/stages/SubSystemManager.h"
#include "ui/main/UIMode.h"

class IGSkyvine;
class IGUnit;
class ShopPanel;
class SkyvinePanel;
class StatPanel;
class TechBase;
class TreasureStatPanel;
class UnitStatPanel;
struct TableHeader_SkillInfo;

/// The layer of detail panels beside the garden. Follows its own mode and routes the world's calls to its panels. It
/// fades the widget on its node; a panel that is not set is passed over.
class UI3D_All : public Component {
public:
    static inline Handle<UI3D_All> Instance;

    /// False when the mode did not change.
    bool SetUIMode(eUIMode mode);
    bool SetUIMode(SubSystemManager::eSubSystem type);
    eUIMode GetUIMode() const { return NowMode; }
    /// Whether a hold may open a unit's description.
    bool CanOpenDescUI() const;
    /// Closes the open panel with a click.
    void SetCancelCommand();
    /// Shifts the layer to the left, the further the narrower the screen is.
    void SetPositionByCurrentResRatio();

    /// Binds the tree panel to the tree, which a new player lacks, and builds the shop's pages.
    void InitSkyvine(IGSkyvine* skyvine);
    void RefreshSkillView();
    void RefreshSkillView(const TableHeader_SkillInfo* info);
    /// The callback runs when the panel lets go of the unit.
    void SetLookAroundUnit(IGUnit* unit, std::function<void()> onCloseCallback);
    void ReleaseLookAroundUnit();
    void SetTreasureUnit(IGUnit* unit, std::function<void()> onCloseCallback);
    void ReleaseTreasureUnit();

    /// Redraws the shop items that cost this resource.
    void CheckRefreshShopItems(Enum_ResourceType type);
    void ForceRefreshShopItems();
    /// Redraws the shop items of these techs.
    void RefreshShopItems(std::span<TechBase* const> techs);
    /// Presses every opened plant's level-up button, `count` rounds over.
    void UpgradePlant(int count);

    // For developers: these fill the garden by pressing the player's own buttons, one a frame.

    void CreateAll_Dev();
    void CreatePlants_Dev();
    void CreateFriends_Dev();
    /// Levels the tree to just below its next cap, then presses every plant and every new kind of friend.
    Routine UpgradeLevelcapAll();
    Routine LevelUpSkyvine_Dev(int targetLevel);
    /// After units have been removed: every shop item finds its state afresh.
    void ResetShopItems_Dev();

    Handle<SkyvinePanel> UI_SkyvinePanel;
    Handle<StatPanel> UI_StatPanel;
    Handle<UnitStatPanel> UI_UnitStatPanel;
    Handle<ShopPanel> UI_ShopPanel;
    Handle<TreasureStatPanel> UI_TreasurePanel;
    eUIMode NowMode = eUIMode::AllHide;
    eUIMode PrevMode = eUIMode::AllHide;
    Vec3 OriginalPosLocal{0};

    void OnAwake() override;
    void OnStart() override { SetUIMode(eUIMode::Clicker); }
};
