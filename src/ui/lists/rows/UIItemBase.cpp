/*
 * Dims row buttons through alpha alone and wires each press to a badge recount, whose target is
 * looked up through the menu singletons at the press, not when the row awakes.
 */
#include "ui/lists/rows/UIItemBase.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"
#include "ui/main/UI_All.h"
#include "ui/main/menu/MainMenuUI.h"
#include "ui/main/menu/TrophyLocalizationGroup.h"

void UIItemBase::SetActiveButton(bool isActive, Widget& widget) {
    widget.Alpha = isActive ? 1 : INACTIVE_ALPHA;
}

void UIItemBase::PrepareButton(Widget& widget, void (TrophyLocalizationGroup::*recount)()) {
    Button& button = *widget.Owner().Get<Button>();
    button.TintTarget = nullptr;
    button.OnClick.Add([recount] { std::invoke(recount, *UI_All::Instance->UI_MainMenu->trophyLocalizationGroup); });
}
