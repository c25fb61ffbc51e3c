/*
 * Fills the treasure's texts and its take button, and switches that button on and off. Setting a
 * unit leaves the button enabled, so a caller that wants it off must switch it off afterwards.
 */
#include "ui/main/panels/TreasureStatBoard.h"

#include "data/tables/CommonConfig.h"
#include "data/text/ExtensionMethods.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "world/units/IGTreasure.h"

void UI_TSPanel_Button::SetButton(Enum_ResourceType type, double amount) {
    const bool isShown = IGTreasure::IsCollectable(type);
    Owner().SetActive(isShown);
    // The resource becomes part of the configuration key; one that cannot be collected gets empty
    // texts and no lookup.
    ButtonBG->SetSpriteName(isShown ? CommonConfig::GetValue(Format("{0}BtnBG", type)) : "");
    ResTypeImage->SetSpriteName(isShown ? CommonConfig::GetValue(Format("{0}PlusSprite", type)) : "");
    ResValue->SetText(isShown ? ExtensionMethods::ToCurrencyString(amount) : "");
}

void UI_TSPanel_Button::ActivateButton(bool isActive) {
    TSButton->SetEnabled(isActive);
}

void TreasureStatBoard::SetUnit(IGTreasure* treasure) {
    if (!treasure) return;
    Name->SetText(treasure->GetLocalName());
    Description->SetText(treasure->GetLocalDesc());
    TSButton->SetButton(treasure->GetTRResType(), treasure->GetRewardAmount());
    // The board is reused, and the treasure before this one may have left the button disabled.
    RefreshPrefab();
    HoldingUnit = treasure;
}

void TreasureStatBoard::RefreshPrefab() {
    TSButton->ActivateButton(true);
}

void TreasureStatBoard::OnCommand() {
    if (HoldingUnit) RefreshPrefab();
}

void TreasureStatBoard::ActivateButton(bool isActive) {
    TSButton->ActivateButton(isActive);
    // SetButton switches the same node by resource, so whichever of the two runs last decides
    // whether it shows.
    TSButton->Owner().SetActive(isActive);
}
