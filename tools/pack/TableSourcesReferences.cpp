/*
 * Checks that cells naming rows of other tables name rows that exist. CheckReferences builds one
 * list of rules and tries each on nearly every table, while Check skips tables that lack the
 * column and reports each dangling cell. CheckConfig handles the one rule that a list cannot
 * express, where the type and the value stand in different rows of CommonConfig. Both need all
 * tables loaded, with every row as long as its table's columns.
 */
#include <fmt/core.h>

#include <set>

#include "data/tables/CommonConfig.h"
#include "pack/TableSources.h"

/// A column whose cells name rows of another table. The rule holds in every table that has the column.
struct TableSources::Reference {
    std::string_view Column;
    std::string_view Target;
    /// When set, the rule holds only for the rows that have `Value` in this column.
    std::string_view When;
    // With `When` set, an empty value matches the rows whose condition cell is empty, as the
    // second FriendID rule does.
    std::string_view Value;
    // Must name a column of the target, since Check uses the cell it finds there without a test.
    std::string_view TargetColumn = "ID";
};

void TableSources::CheckReferences() {
    // A rule holds one value, so FriendID needs two: it is checked where the category is None or
    // empty, and left alone in other categories.
    std::vector<Reference> references = {
        {"AchievementID", "AchievementInfo"},
        {"CollectionID", "CollectionInfo"},
        {"FriendID", "FriendsInfo", "Category", "None"},
        {"FriendID", "FriendsInfo", "Category", ""},
        {"ShopItemID", "ShopItemInfo"},
        {"FishID", "FishInfo"},
        {"SkillID", "SkillInfo"},
        {"BuffIndex", "BuffInfo"},
        {"Price", "AdsInfo", "PaymentType", "Ads"},
        {"RewardValue", "BuffInfo", "RewardType", "Buff"},
        {"RewardValue", "FriendsInfo", "RewardType", "Friend"},
        {"RewardValue", "PlantsInfo", "RewardType", "Plant"},
        {"RewardValue", "PackageData", "RewardType", "Package", "PackageID"},
        {"RewardValue", "RandomBoxData", "RewardType", "RandomBox", "RandBoxID"},
    };
    for (std::string_view textKey : {"Title", "Description", "TitleKey", "ContiName"}) {
        references.push_back({textKey, "LanguagePack"});
    }
    for (std::string_view ability : {"SkillActiveTimeUp", "SkillPowerUp", "SkillCooltimeDown", "SkillCostDown"}) {
        references.push_back({"TargetID", "SkillInfo", "AbilityType", ability});
    }
    // Each requirement has its own type column, which picks the target table. The species types
    // are looked up under SpeciesID instead of ID.
    for (const auto& [id, type] : {std::pair{"ReqID1", "ReqType1"}, {"ReqID2", "ReqType2"}}) {
        references.insert(references.end(), {{id, "FriendsInfo", type, "Friend"},
                                             {id, "PlantsInfo", type, "Plant"},
                                             {id, "SkyvineInfo", type, "Skyvine"},
                                             {id, "FriendsInfo", type, "FriendSpecies", "SpeciesID"},
                                             {id, "PlantsInfo", type, "PlantSpecies", "SpeciesID"},
                                             {id, "SkyvineInfo", type, "SkyvineSpecies", "SpeciesID"}});
    }
    for (const auto& [name, table] : tables) {
        // A video slot's reward value is never read: its shop item decides what is granted.
        if (name == "AdsInfo") continue;
        // Rules need not know which tables have their column, as Check returns at once when it is
        // missing.
        for (const Reference& reference : references) Check(reference, table);
    }
}

void TableSources::Check(const Reference& reference, const Table& table) {
    const Table& target = tables.at(reference.Target);
    std::set<std::string> keys;
    for (const Row& row : table.Rows) {
        const std::string* cell = table.Cell(row, reference.Column);
        if (!cell) return;
        const std::string* condition = table.Cell(row, reference.When);
        // An empty cell refers to nothing. A rule with a condition also skips tables without the
        // condition's column.
        if (cell->empty() || (!reference.When.empty() && (!condition || *condition != reference.Value))) continue;
        // The keys are gathered only when a row first needs them, so a rule that applies nowhere
        // costs little. Both sides go through Key, so "07" finds the row "7".
        if (keys.empty()) {
            for (const Row& candidate : target.Rows) keys.insert(Key(*target.Cell(candidate, reference.TargetColumn)));
        }
        if (keys.contains(Key(*cell))) continue;
        Report(row, reference.Column,
               fmt::format("{} has no row with the {} {}", reference.Target, reference.TargetColumn, *cell));
    }
}

void TableSources::CheckConfig() {
    const Table& config = tables.at("CommonConfig");
    // The type and the value may come in either order, so both are kept until all rows have been
    // seen.
    bool isFinalRewardBuff = false;
    const Row* finalRewardValue = nullptr;
    for (const Row& row : config.Rows) {
        const std::optional<TableEnum_CommonConfig> key = ParseEnum<TableEnum_CommonConfig>(row.Cells[0]);
        if (!key) Report(row, "ID", fmt::format("\"{}\" is no TableEnum_CommonConfig", row.Cells[0]));
        if (key == TableEnum_CommonConfig::DailyMissionFinalRewardValue) finalRewardValue = &row;
        if (key == TableEnum_CommonConfig::DailyMissionFinalRewardType) {
            const std::optional<Enum_RewardType> type = ParseEnum<Enum_RewardType>(row.Cells[1]);
            if (!type) Report(row, "Value", fmt::format("\"{}\" is no Enum_RewardType", row.Cells[1]));
            isFinalRewardBuff = type == Enum_RewardType::Buff;
        }
    }
    // Check works on whole tables, so the one row is put into a table of its own. Otherwise every
    // value in CommonConfig would be taken for a buff's ID.
    if (isFinalRewardBuff && finalRewardValue) Check({"Value", "BuffInfo"}, {config.Type, {*finalRewardValue}});
}
