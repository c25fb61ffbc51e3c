#pragma once

#include <string>

#include "data/tables/CommonConfig.h"
#include "engine/scene/Component.h"

class IGFriends;
class IGUnit;
class Label;
class Sprite;
class Table;
class UI_IC_Button;
class Widget;

/// What the unit panel shows. A line with nothing to say is hidden, and the card closes up around the rest.
class UnitStatBoard : public Component {
public:
    /// Redraws even for the unit it already holds. Null does nothing.
    void SetUnit(IGUnit* unit);
    /// Redraws the lines beneath the description.
    void RefreshPrefab(IGUnit* unit);
    void OnCommand();

    Handle<Sprite> TopBG;
    Handle<Label> Name;
    Handle<Label> Description;
    /// The line that says what the unit raises or produces.
    Handle<Node> StatInfo;
    Handle<Label> StatType;
    Handle<Label> StatValue;
    Handle<Node> AbilityInfo;
    Handle<Label> AbilityType;
    Handle<Label> AbilityValue;
    /// The line of a unit that can be levelled.
    Handle<Node> CommandInfo;
    Handle<Label> Level;
    Handle<UI_IC_Button> CommandButton;
    Handle<Sprite> PrevButton;
    Handle<Sprite> NextButton;
    /// Stacks the description and the lines.
    Handle<Table> Lines;
    Handle<Widget> Card;
    /// The card's height without any line.
    float BareHeight = 0;
    Handle<IGUnit> HoldingUnit;

    void OnAwake() override;
    void OnFixedStep() override;

private:
    struct Line {
        std::string Type, Value;
    };

    void ShowFriend(const IGFriends& animal, Line& stat, Line& ability);
    void ShowPlant(const IGUnit& plant, Line& stat);
    void ShowCommand(const IGUnit& unit);
    void ShowWallet(const IGUnit& unit);
    void SetLook(TableEnum_CommonConfig header, TableEnum_CommonConfig left, TableEnum_CommonConfig right);
    void FitCard();

    double levelUpCost = 0;
};
