#pragma once

#include <optional>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

class IGSkyvine;
class IGUnit;
class Label;
class Sprite;
class TweenPlayer;
class UI_IC_Button;

/// What the tree's panel shows of the tree. Cost and yields follow the wallet and the time of day at every fixed step;
/// name, level and gauge change only with a full refresh.
class SkyvineBoard : public Component {
public:
    /// Redraws even for the unit it already holds, which may have grown in the meantime. Null does nothing.
    void SetUnit(IGUnit* unit);
    /// The full refresh. A unit that is not the tree hides the board.
    void RefreshPrefab(IGUnit* unit);
    void OnCommand();
    void PlayButtonTween();

    Handle<Label> Name;
    Handle<Label> Level;
    Handle<UI_IC_Button> ReqResButton;
    Handle<Sprite> ButtonBG;
    /// The levels gained since the last cap.
    Handle<Sprite> BonusGauge;
    Handle<Label> BonusValue;
    Handle<Label> TapValue;
    Handle<Label> BottomTapValue;
    Handle<Label> BottomTickValue;
    Handle<Label> NextLevelAcqResource;
    /// Take the picture of the resource that the yields are in.
    std::vector<Handle<Sprite>> YieldIcons;
    /// Null means the one on the button.
    Handle<TweenPlayer> ButtonTween;
    Handle<IGUnit> HoldingUnit;
    /// Whether the wallet holds the cost of the next level.
    bool CommandActiveState = false;

    void OnAwake() override;
    void OnEnable() override;
    void OnFixedStep() override;

private:
    struct Yields {
        bool operator==(const Yields&) const = default;

        Enum_ResourceType Kind;
        double Tap, Tick, NextLevelGain;
    };

    void ShowTitles(const IGSkyvine& tree);
    void ShowCost(const IGSkyvine& tree);
    void ShowYields(const IGSkyvine& tree);
    void LightButton();

    std::optional<double> shownCost;
    std::optional<Yields> shownYields;
};
