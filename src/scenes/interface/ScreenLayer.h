#pragma once

#include "scenes/kit/Piece.h"

class MainMenuUI;
class UI_All;
struct MainScene;

// The parts of the screen layer. Each adds itself to the full-screen group it is given and sets the fields that point
// to it.

void BuildResourceBar(Piece layer, UI_All& screen);
/// An entry for every skill and buff of the tables.
void BuildBuffBar(Piece layer, UI_All& screen);
/// What a tap and a second bring.
void BuildIncomeReadout(Piece hud, UI_All& screen);
/// The button bar, and the buttons in `hud` that only the garden's plain view has.
MainMenuUI& BuildMainMenu(Piece layer, Piece hud);
/// Sparks and rising amounts, on a layer that never hides.
void BuildTapFeedback(Piece layer, const MainScene& scene);

// The modal layer answers the back key; each panel binds its own close button to `MainMenuUI::OnClickClose`.
void BuildSettingsModal(Piece modals, MainMenuUI& menu);
void BuildTrophyModal(Piece modals, MainMenuUI& menu);
void BuildAttendanceModal(Piece modals, MainMenuUI& menu);

void BuildPlayLog(Piece layer, const MainScene& scene);
/// Beside the shop's items.
void BuildTimedOffer(Piece layer);
void BuildTabStrip(Piece layer);
void BuildPenguinInterface(Piece layer, UI_All& screen);
void BuildPhotoInterface(Piece layer, UI_All& screen);

void RegisterTrophyTemplates();
void RegisterAttendanceTemplates();
void RegisterPlayLogTemplates();
