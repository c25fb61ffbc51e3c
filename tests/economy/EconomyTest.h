/*
 * Shared ground for the economy tests: table text built from short rows, a clock that moves only
 * when told, and a teardown that empties the static managers. A test loads its tables first, since
 * the managers look their rows up there, and then calls the managers directly.
 */
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/TableDataManager.h"
#include "economy/buffs/BuffManager.h"
#include "economy/goals/AchievementManager.h"
#include "economy/goals/CollectionManager.h"
#include "economy/goals/DailyMissionManager.h"
#include "economy/production/CoefficientManager.h"
#include "economy/skills/CoolTimeManager.h"
#include "economy/skills/SkillManager.h"
#include "economy/tech/TechManager.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

/// The columns of a friend's row that the economy reads.
struct FriendRow {
    // The order of the columns is fixed by this format string. Requirement and Ability each fill
    // three columns and Cost fills two, so their texts must keep their inner semicolons.
    operator std::string() const {
        return fmt::format("{};Hen;;;{};{};{};None;0;0;{};None;0;true;{};0;0;0;1;9;{}#", ID, Species, Category,
                           Requirement, Cost, Ability, PowFactor);
    }

    // Designated initializers must follow the order of these fields, so moving one breaks the
    // tests that name them.
    int ID;
    int Species = 1;
    const char* Category = "Animalia";
    const char* Requirement = "None;0;0";
    const char* Cost = "Red;0";
    /// Kind, value and target skill.
    const char* Ability = "CreateGem;0;0";
    float PowFactor = 1;
};

inline std::string FriendRows(const std::vector<FriendRow>& rows) {
    std::string text;
    for (const FriendRow& row : rows) text += row;
    // Drops the separator after the last row. The list must not be empty, because pop_back on an
    // empty string is undefined.
    text.pop_back();
    return text;
}

/// A stopped clock at noon UTC, and managers that are empty again after each test.
class EconomyTest : public testing::Test {
protected:
    static void LoadTables(const std::vector<TableDataManager::Text>& tables) {
        ASSERT_TRUE(TableDataManager::LoadTexts(tables));
    }

    /// The instance of a manager, without the scene that its creation would need.
    template <class Manager>
    static Manager& AddAsleep() {
        Node& node = Node::Create("Manager");
        // The node is made inactive before the manager is added to it, and Instance is then set by
        // hand.
        node.SetActive(false);
        Manager& manager = node.Add<Manager>();
        Manager::Instance = &manager;
        return manager;
    }

    // State left in a static manager would leak into the next test in the same process.
    // LoopActionManager and RandomBoxManager are not cleared here, so tests that use them clean up
    // themselves.
    void TearDown() override {
        Engine::Shutdown();
        AchievementManager::Clear();
        DailyMissionManager::Clear();
        CollectionManager::Clear();
        BuffManager::Clear();
        CoolTimeManager::Clear();
        SkillManager::Clear();
        TechManager::Clear();
        CoefficientManager::ClearAbility();
        CoefficientManager::ClearPlants();
        CoefficientManager::TapBase = 0;
        TableDataManager::Clear();
    }

    SimulatedClock clock{DateTime::FromDate(2026, 3, 5, 12)};
};
