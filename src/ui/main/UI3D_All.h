#pragma once

#include <functional>
#include <span>

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"
#include "flow/stages/SubSystemManager.h"
#include "ui/main/UIMode.h"

class IGSkyvine;
class IGUnit;
class TechBase;
struct TableHeader_SkillInfo;

/// The layer of detail panels beside the garden. Follows its own mode and routes the world's calls to its panels.
class UI3D_All : public Component {
public:
    static inline Handle<UI3D_All> Instance;

    /// False when the mode did not change.
    bool SetUIMode(eUIMode mode);
    bool SetUIMode(SubSystemManager::eSubSystem type);
    /// Whether a hold may open a unit's description.
    bool CanOpenDescUI() const;
    /// Closes the open panel with a click.
    void SetCancelCommand();
    /// Shifts the layer sideways to suit the screen's aspect.
    void SetPositionByCurrentResRatio();

    /// Binds the tree panel to the tree, which a new player lacks, and builds the shop's pages.
    void InitSkyvine(IGSkyvine* skyvine);
    void RefreshSkillView();
    void RefreshSkillView(const TableHeader_SkillInfo* info);
    void SetLookAroundUnit(IGUnit* unit, std::function<void()> onCloseCallback);
    void SetTreasureUnit(IGUnit* unit, std::function<void()> onCloseCallback);

    /// Redraws the shop items that cost this resource.
    void CheckRefreshShopItems(Enum_ResourceType type);
    /// Redraws the shop items of these techs.
    void RefreshShopItems(std::span<TechBase* const> techs);
    /// Presses every opened plant's level-up button, `count` rounds over.
    void UpgradePlant(int count);

    eUIMode NowMode = eUIMode::AllHide;
    eUIMode PrevMode = eUIMode::AllHide;
};
