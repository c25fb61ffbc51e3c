#pragma once

#include "scenes/kit/Element.h"

class MainMenuUI;
class UI_All;
struct MainScene;

// The parts of the screen layer. Each adds itself to the full-screen group it is given and sets the fields that point
// to it.

void BuildResourceBar(Element layer, UI_All& screen);
/// An entry for every skill and buff of the tables.
void BuildBuffBar(Element layer, UI_All& screen);
/// What a tap and a second bring.
void BuildIncomeReadout(Element hud, UI_All& screen);
/// The button bar, and the buttons in `hud` that only the garden's plain view has.
MainMenuUI& BuildMainMenu(Element layer, Element hud);
/// Sparks and rising amounts, on a layer that never hides.
void BuildTapFeedback(Element layer, const MainScene& scene);

// The modal layer answers the back key; each panel binds its own close button to `MainMenuUI::OnClickClose`.
void BuildSettingsModal(Element modals, MainMenuUI& menu);
void BuildTrophyModal(Element modals, MainMenuUI& menu);
void BuildAttendanceModal(Element modals, MainMenuUI& menu);

void BuildPlayLog(Element layer, const MainScene& scene);
/// Beside the shop's items.
void BuildTimedOffer(Element layer);
void BuildTabStrip(Element layer);
void BuildPenguinInterface(Element layer, UI_All& screen);
void BuildPhotoInterface(Element layer, UI_All& screen);

void RegisterTrophyTemplates();
void RegisterAttendanceTemplates();
void RegisterPlayLogTemplates();
