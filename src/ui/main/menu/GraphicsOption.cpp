/*
 * Writes the row's texts and hides the ButtonBG node of the chosen quality, leaving the other two
 * active. The choice is static and so shared by all instances; code that changes it must call
 * RefreshPrefab for the row to follow.
 */
#include "ui/main/menu/GraphicsOption.h"

#include "data/text/LocalLanguageManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

void GraphicsOption::RefreshPrefab() {
    Title->SetText(LocalLanguageManager::GetLocalString("graphics_option_title"));
    SubTitle->SetText(LocalLanguageManager::GetLocalString("graphics_option_subtitle"));
    High->SetText(LocalLanguageManager::GetLocalString("graphics_option_high"));
    Medium->SetText(LocalLanguageManager::GetLocalString("graphics_option_medium"));
    Low->SetText(LocalLanguageManager::GetLocalString("graphics_option_low"));

    // None would match none of the three tests below and leave every button active.
    if (SelectQuality == Enum_GraphicsOption::None) SelectQuality = Enum_GraphicsOption::Medium;
    HighButtonBG->Owner().SetActive(SelectQuality != Enum_GraphicsOption::High);
    MediumButtonBG->Owner().SetActive(SelectQuality != Enum_GraphicsOption::Medium);
    LowButtonBG->Owner().SetActive(SelectQuality != Enum_GraphicsOption::Low);
}
