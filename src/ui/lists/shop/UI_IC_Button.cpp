/*
 * Turns a cost, a store price or a reward into sprites and texts, finding the sprite names in
 * `CommonConfig` under keys built from the kind's name. The cost overloads all end in the one that
 * takes a property. Costs and rewards share the button's backgrounds but have a group of nodes
 * each, and showing one hides the other. `SetActiveReqRes` and `SetActiveGetRes` then only adjust
 * gauge, brightness and background, without touching the texts.
 */
#include "ui/lists/shop/UI_IC_Button.h"

#include "data/tables/CommonConfig.h"
#include "data/text/ExtensionMethods.h"
#include "economy/tech/TechInfo.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr float DIMMED = 0.6f;

// Accepts null, so callers can pass the optional backgrounds unchecked.
void Light(Sprite* sprite, bool isLit) {
    if (sprite) sprite->Alpha = isLit ? 1 : DIMMED;
}

/// The name by which `CommonConfig` knows a reward's sprites; empty for a reward without any.
std::string_view LookOf(Enum_RewardType type, Enum_SalesType salesType) {
    using enum Enum_RewardType;
    // `TimeRed` borrows the look of `Red`. A buff goes by its sales type, so one sold as `ByGem`
    // uses the sprites filed under that name. Any type not listed clears the reward display in
    // `SetRewardInfo`.
    switch (type) {
        case Gem:
        case RandomBox:
        case Red:
        case Green:
        case Yellow:
        case Starlight:
        case Orange:
        case Blue:
        case Purple: return EnumName(type);
        case TimeRed: return EnumName(Red);
        case Buff: return EnumName(salesType);
        default: return {};
    }
}

} // namespace

void UI_IC_Button::SetReqResourceInfo(std::span<const RequiredResBase* const> costs) {
    if (costs.empty()) return SetReqResourceInfo(Enum_UserPropertyType::Max, 0);
    SetReqResourceInfo(costs.front()->Resource, costs.front()->Cost());
}

void UI_IC_Button::SetReqResourceInfo(Enum_ResourceType resource, double amount) {
    SetReqResourceInfo(ExtensionMethods::ConvertToProperty(resource), amount);
}

void UI_IC_Button::SetReqResourceInfo(Enum_UserPropertyType property, double amount) {
    if (!ReqResTypeImage || !ReqResTypeImage_Fill || !ReqResNumber) return;
    if (property == Enum_UserPropertyType::Max) {
        ButtonBG->SetSpriteName({});
        ReqResTypeImage->SetSpriteName({});
        ReqResNumber->SetText({});
    } else {
        // One config value is the stem of two sprites: a value of "x" gives "x_bg" for the icon
        // and "x_fill" for the gauge over it.
        const std::string& icon = CommonConfig::GetValue(Format("{0}CostSprite", property));
        SetBackgrounds(EnumName(property), "_new");
        ReqResTypeImage->SetSpriteName(icon + "_bg");
        ReqResTypeImage_Fill->SetSpriteName(icon + "_fill");
        ReqResNumber->SetText(ExtensionMethods::ToCurrencyString(amount));
    }
    ShowGroup(true);
}

// The background is switched on again because `SetActiveReqRes` may have hidden it. The fill
// sprite is emptied, as a store price has no gauge.
void UI_IC_Button::SetReqResourceInfoCash(std::string_view price) {
    ButtonBG->Owner().SetActive(true);
    ButtonBG->SetSpriteName(CommonConfig::GetValue(TableEnum_CommonConfig::CashBtnBG));
    ReqResTypeImage->SetSpriteName(CommonConfig::GetValue(TableEnum_CommonConfig::CashCostSprite));
    ReqResTypeImage_Fill->SetSpriteName({});
    ReqResNumber->SetText(price);
    Light(ButtonBG, !price.empty());
    Light(ReqResTypeImage, !price.empty());
}

void UI_IC_Button::SetRewardInfo(Enum_RewardType type, std::string_view text, Enum_SalesType salesType) {
    if (!GetResTypeImage || !GetResDescription) return;
    if (const std::string_view look = LookOf(type, salesType); look.empty()) {
        ButtonBG->SetSpriteName({});
        GetResTypeImage->SetSpriteName({});
        GetResDescription->SetText({});
    } else {
        // Buffs pass an empty ending, so both of their backgrounds use the same sprite.
        SetBackgrounds(look, type == Enum_RewardType::Buff ? "" : "_new");
        GetResTypeImage->SetSpriteName(CommonConfig::GetValue(Format("{0}PlusSprite", look)));
        GetResDescription->SetText(text);
    }
    ShowGroup(false);
}

// The two backgrounds take turns: `isNew` picks the one to show, and only that one is lit or
// dimmed. A ratio of 0.5 half fills the icon and sets the background's alpha to 0.6; from 1
// upwards the alpha is 1.
void UI_IC_Button::SetActiveReqRes(float fillRatio, bool isNew) {
    ReqResTypeImage_Fill->SetFillAmount(fillRatio);
    if (ButtonBG) ButtonBG->Owner().SetActive(!isNew);
    if (ButtonBGUnlock) ButtonBGUnlock->Owner().SetActive(isNew);
    Light(isNew ? ButtonBGUnlock : ButtonBG, fillRatio >= 1);
    if (Notice) Notice->SetActive(isNew);
}

void UI_IC_Button::SetActiveGetRes(bool isActive) {
    Light(ButtonBG, isActive);
    Light(GetResTypeImage, isActive);
}

// The kind's name forms the config key, so "Red" reads "RedBtnBG". The ending is added to the
// sprite name found there, not to the key.
void UI_IC_Button::SetBackgrounds(std::string_view kind, std::string_view newEnding) {
    const std::string& background = CommonConfig::GetValue(Format("{0}BtnBG", kind));
    ButtonBG->SetSpriteName(background);
    if (ButtonBGUnlock) ButtonBGUnlock->SetSpriteName(Format("{0}{1}", background, newEnding));
}

void UI_IC_Button::ShowGroup(bool isCost) {
    if (ReqPrefab) ReqPrefab->SetActive(isCost);
    if (GetPrefab) GetPrefab->SetActive(!isCost);
}
