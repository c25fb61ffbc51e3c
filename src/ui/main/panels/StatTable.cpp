/*
 * Turns production figures and ability totals into rows of text. A refresh throws away the old
 * rows, adds those of the table's type through AddRow, and leaves the layout for later. The height
 * comes from the row count instead of the layout, so a caller can use it straight after a refresh.
 */
#include "ui/main/panels/StatTable.h"

#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/LocalLanguageManager.h"
#include "economy/production/CoefficientManager.h"
#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "ui/main/panels/PanelRows.h"

namespace {

const std::string& Text(std::string_view key) {
    return LocalLanguageManager::GetLocalString(key);
}

const std::string& NameOf(Enum_Ability ability) {
    // The key uses the lower-case enum name, so BoostRedTap looks up "ability_name_boostredtap".
    return Text("ability_name_" + ToLower(EnumName(ability)));
}

} // namespace

void StatTable::OnRefresh(std::string_view prefabPath) {
    // The nodes have to be destroyed before the list is cleared, as the list is what leads to
    // them.
    for (const auto& item : StatItems) item->Owner().Destroy();
    StatItems.clear();
    Type == eStatTableType::Base ? AddYields(prefabPath) : AddAbilities(prefabPath);
    Table->RepositionLater();
}

int StatTable::GetYSize() const {
    // With the default heights, the two yield rows give 10 + 40 + 25 * 2 = 100.
    return TableOffset + StatTitleYSize + StatItemYSize * static_cast<int>(StatItems.size());
}

UI_StatTableItem* StatTable::CreateTableItem(std::string_view prefabPath) {
    return PanelRows::Create<UI_StatTableItem>(prefabPath, Table->Owner());
}

void StatTable::AddYields(std::string_view prefabPath) {
    AddRow(prefabPath, Text("red_tab_acq_name"),
           ExtensionMethods::ToCurrencyString(CoefficientManager::RedTap()) + Text("per_tap"));
    AddRow(prefabPath, Text("red_tick_acq"),
           ExtensionMethods::ToCurrencyString(CoefficientManager::RedTick()) + Text("per_second"));
}

void StatTable::AddAbilities(std::string_view prefabPath) {
    using enum Enum_Ability;
    for (const auto ability :
         {BoostRedTap, BoostRedTick, BoostYellow, SkyvineCostDown, PlantCostDown, FriendCostDown}) {
        AddRow(prefabPath, NameOf(ability), CoefficientManager::ToStringAbilityCoefficient(ability));
    }
    // These abilities are counted per skill, so each gives one row for every skill: five skills
    // would add twenty rows to the six above.
    for (const auto ability : {SkillActiveTimeUp, SkillPowerUp, SkillCooltimeDown, SkillCostDown}) {
        for (const auto& skill : TableDataManager::Rows<TableHeader_SkillInfo>()) {
            // Here the ability's text is itself a pattern, which takes the skill's name.
            AddRow(prefabPath, Format(NameOf(ability), Text(Format("skill_name_{0}", skill.ID))),
                   CoefficientManager::ToStringAbilityCoefficient(ability, skill.ID));
        }
    }
}

void StatTable::AddRow(std::string_view prefabPath, std::string_view description, std::string_view value) {
    UI_StatTableItem* item = CreateTableItem(prefabPath);
    // A row that could not be made is left out of the list too, so it adds nothing to the height.
    if (!item) return;
    item->Description->SetText(description);
    item->Value->SetText(value);
    item->Dot->SetSpriteName(StatItemDotSpriteName + StatTypeColorName);
    StatItems.push_back(item);
}
