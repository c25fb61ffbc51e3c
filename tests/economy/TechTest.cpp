/*
 * Checks how techs move between locked, short of resources, unlockable and unlocked. The fixture
 * loads small tables in which techs require one another, initialises TechManager and gives
 * ZQGameManager a save. The tests then raise counts through OnUpdateInfo, which adds to a count
 * rather than replacing it, and read the states back after the changes.
 */
#include "data/save/QPSerializationData.h"
#include "economy/EconomyTest.h"
#include "flow/game/ZQGameManager.h"

namespace {

using Kind = Enum_TechTargetType;

class TechTest : public EconomyTest {
protected:
    void SetUp() override {
        LoadTables({
            {"CommonConfig", "PlantCostDown;0.5"},
            {"FriendsInfo", FriendRows({
                                {.ID = 1000,
                                 .Requirement = "PlantSpecies;2;10",
                                 .Cost = "Green;40",
                                 .Ability = "PlantCostDown;0.25;0"},
                                {.ID = 1100, .Requirement = "Plant;999;1", .Cost = "None;0"},
                                {.ID = 1200, .Requirement = "Plant;101;0", .Cost = "None;0"},
                            })},
            {"PlantsInfo",
             "101;Daisy;;;2;Skyvine;1;5;None;0;0;Red;100;None;0;Red;1;1;true;true;1.1;0;0;0#"
             "102;Tulip;;;2;Plant;101;3;PlantSpecies;2;1;Red;0;None;0;Red;1;1;true;true;1.1;0;0;0"},
            {"SkyvineInfo", "1;Skyvine;;;0;None;0;0;None;0;0;Red;10;None;0;Red;1;true;i;0;0;0"},
        });
        TechManager::Initialize();
        AddAsleep<ZQGameManager>().platformData = &save;
    }

    static std::vector<int> IDs(const std::vector<TechBase*>& techs) {
        std::vector<int> ids;
        for (const TechBase* tech : techs) ids.push_back(tech->ID);
        return ids;
    }

    QPSerializationData save;
};

TEST_F(TechTest, APlantGoesFromLockedToUnlocked) {
    const auto state = [] { return TechManager::GetTechState(Kind::Plant, 101); };
    TechManager::OnUpdateInfo(Kind::Skyvine, 1, 4);
    EXPECT_EQ(state(), eTechState::Locked);
    EXPECT_EQ(TechManager::GetRequiredTechInfo(Kind::Plant, 101, Kind::Skyvine, 1)->Value, 5);
    // 4 + 1 reaches the 5 that plant 101 requires, so the lock gives way to the next hurdle, its
    // price of 100 Red.
    TechManager::OnUpdateInfo(Kind::Skyvine, 1, 1);
    ZQGameManager::Instance->IncreaseLife(Enum_ResourceType::Red, 75);
    EXPECT_EQ(state(), eTechState::LackedResource);
    // The friend takes 0.25 off plant costs: 100 Red becomes 75, just what is held.
    CoefficientManager::AddFriendAbility(1000);
    EXPECT_EQ(state(), eTechState::Unlockable);
    TechManager::OnUpdateInfo(Kind::Plant, 101, 1);
    TechManager::RestructTechInfo(Kind::Skyvine);
    EXPECT_EQ(state(), eTechState::Unlocked);
}

TEST_F(TechTest, ASpeciesSumsItsMembersAndUpdatesNameTheirDependants) {
    // Plant 102 comes twice because it hangs on both plant 101 and species 2; the list keeps such
    // repeats.
    EXPECT_EQ(IDs(TechManager::OnUpdateInfo(Kind::Plant, 101, 6)), (std::vector{101, 102, 1000, 102}));
    EXPECT_EQ(TechManager::GetTechState(Kind::Friend, 1000), eTechState::Locked);
    TechManager::OnUpdateInfo(Kind::Plant, 102, 4);
    // 6 + 4 meets the 10 that friend 1000 asks of species 2, and its price of 40 Green is then
    // what is lacking.
    EXPECT_EQ(TechManager::GetTechState(Kind::Friend, 1000), eTechState::LackedResource);

    TechManager::RestructTechInfo(Kind::PlantSpecies);
    EXPECT_EQ(TechManager::FindTech(Kind::PlantSpecies, 2)->Value, 10);
    TechManager::RestructTechInfoAll();
    EXPECT_EQ(TechManager::FindTech(Kind::PlantSpecies, 2)->Value, 0);
}

TEST_F(TechTest, IncompleteColumnsAreIgnoredAndUnknownTechsAreHarmless) {
    EXPECT_EQ(TechManager::GetTechState(Kind::Friend, 1200), eTechState::Unlockable);
    // A price of 0 Red counts as no price.
    EXPECT_TRUE(TechManager::GetRequiredResInfo(Kind::Plant, 102).empty());
    EXPECT_EQ(TechManager::GetTechState(Kind::Friend, 1100), eTechState::Locked);
    // Species 2 has a count that FindTech returns, yet as a tech to unlock it has no state.
    for (auto [kind, id] : {std::pair(Kind::None, 1), {Kind::Max, 1}, {Kind::Plant, 999}, {Kind::PlantSpecies, 2}}) {
        EXPECT_EQ(TechManager::GetTechState(kind, id), eTechState::None);
        EXPECT_TRUE(TechManager::OnUpdateInfo(kind, id, 1).empty());
        EXPECT_EQ(TechManager::GetRequiredTechInfo(kind, id), nullptr);
    }
}

} // namespace
