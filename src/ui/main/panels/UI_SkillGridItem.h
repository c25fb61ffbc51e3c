#pragma once

#include <optional>

#include "data/tables/CommonConfig.h"
#include "data/tables/TableEnums.h"
#include "ui/main/panels/UI_SkillGridBase.h"

class Label;
class Sprite;
class TweenPlayer;
struct TableHeader_SkillLevelData;

/// A skill with the button that uses it: locked, ready, short of green or cooling down, and beside that perhaps
/// running.
class UI_SkillGridItem : public UI_SkillGridBase {
public:
    int SkillID() const override;
    void UpdateItem() override;
    void SetSkillInfo(const TableHeader_SkillInfo* info) override;
    void RefreshTimePrefab() override;
    /// Redraws everything.
    virtual void RefreshPrefab();
    virtual void OnClickButton();

    bool IsLocked() const { return SkillData == nullptr; }
    /// 1 while it is locked.
    int Level() const;
    /// Fills in the values of the owned level or of the one after it, and while locked those of the first.
    std::string GetSkillDescription(std::string format, bool isNextLevel = false) const;

    Handle<Sprite> SkillIcon;
    Handle<Label> Name;
    Handle<Label> Description;
    /// Holds the cost's icon and number.
    Handle<Node> ReqResSwitch;
    Handle<Sprite> ReqResIcon;
    Handle<Label> ReqResValue;
    Handle<Sprite> ButtonBG;
    /// Fills as the cool-down passes.
    Handle<Sprite> CoolTimeShade;
    Handle<Label> CoolTimeValue;
    /// The badge with the buff's time, or else the level.
    Handle<Node> SubIconObject;
    Handle<Label> SubIconLabel;
    Handle<Node> LockIcon;
    /// The tree level that unlocks it.
    Handle<Label> LockDescription;
    Handle<Label> LockState;
    /// The button's caption.
    Handle<Label> State;
    Handle<Node> ClockIcon;
    Handle<TweenPlayer> ButtonTween;

    // Seconds, counted down here between readings of the managers.
    float RemainCoolTime = 0;
    float RemainBuffTime = 0;
    const TableHeader_SkillInfo* SkillInfo = nullptr;
    /// The row of the owned level.
    const TableHeader_SkillLevelData* SkillData = nullptr;

    void OnEnable() override;

protected:
    /// Draws the picture, and the lock or else the owned skill's button. False, after an error line, without a skill.
    bool ShowLock(TableEnum_CommonConfig ownedBackground);
    /// Lights the button with this caption if the wallet holds the cost, and otherwise says what is lacking.
    void ShowCost(Enum_UserPropertyType property, double cost, std::string_view captionKey);
    void ShowDescription(bool isNextLevel);
    /// A gift's amount follows the worth of a tap, which the button above the list raises.
    bool IsDescriptionStale() const;
    const std::string& SkillText(std::string_view keyPattern) const;
    const TableHeader_SkillLevelData* NextLevelData() const;

    /// What the caption says of the cost; nothing when it has to be written again.
    std::optional<bool> shownAffordable;

private:
    double GreenCost() const;
    void ReadCoolTime();
    void ReadBuffTime();
    void ShowButton();

    double shownTap = 0;
};
