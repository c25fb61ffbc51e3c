#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "scenes/kit/Kit.h"

class DetailPanel;
class SkyvinePanel;
class StatPanel;
class TreasureStatPanel;
class UI3D_All;
class UI_IC_Button;
class UnitStatPanel;

/// As wide as the shop's pages, and its rows as wide as theirs.
inline constexpr float SIDE_PANEL_WIDTH = 880;
inline constexpr float SIDE_ROW_WIDTH = SIDE_PANEL_WIDTH - 88;

SkyvinePanel& BuildTreePanel(Element dock);
StatPanel& BuildStatPanel(Element dock);
UnitStatPanel& BuildUnitPanel(Element dock);
TreasureStatPanel& BuildTreasurePanel(Element dock);
void RegisterSkillTemplates();
void RegisterStatTemplates();

/// Gives the panel its swing and its fader, and leaves it closed. The button and the back key run `close`.
void FitOutPanel(DetailPanel& panel, Element closeButton, void (UI3D_All::*close)());
/// A button named "LevelUp" that shows a cost.
UI_IC_Button& AddLevelUpButton(Element parent, const Anchors& at);
