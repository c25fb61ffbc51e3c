/*
 * Checks the shipped tables against one another and against icons, models, texts and templates
 * that rows refer to by name or number. The fixture loads the real tables, and small helpers look
 * up one reference each and print the missing name. Failures are mostly EXPECT, so a single run
 * lists all the broken rows it meets. Templates exist only after the scenes have been registered,
 * and collections only after their user record has been created.
 */
#include <algorithm>
#include <map>

#include "data/common/IGConstValue.h"
#include "data/common/PathBinder.h"
#include "data/tables/TableDataManager.h"
#include "economy/goals/CollectionManager.h"
#include "economy/skills/SkillManager.h"
#include "engine/EngineTest.h"
#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/widgets/Atlas.h"
#include "scenes/Scenes.h"
#include "world/units/UnitManager.h"

namespace {

using Trees = TableHeader_SkyvineInfo;
using Plants = TableHeader_PlantsInfo;
using Friends = TableHeader_FriendsInfo;
using Treasures = TableHeader_TreasuresInfo;

// The count is checked here because a loop over an empty table would pass without testing a thing.
template <class Row>
std::span<const Row> Rows() {
    EXPECT_GT(TableDataManager::Count<Row>(), 0);
    return TableDataManager::Rows<Row>();
}

// The id may be a number or a text key, depending on the table.
template <class Row>
bool Has(const auto& id) {
    return TableDataManager::GetValueOrNull<Row>(id) != nullptr;
}

// Puts the id into each pattern, so 3 and "plant_name_{0}" look for "plant_name_3".
void ExpectTexts(int id, std::initializer_list<std::string_view> patterns) {
    for (std::string_view pattern : patterns) {
        EXPECT_TRUE(Has<TableHeader_LanguagePack>(Format(pattern, id))) << Format(pattern, id);
    }
}

void ExpectIcon(const std::string& name) {
    EXPECT_TRUE(Atlas::Find(name)) << name;
}

// Looks only for the file and does not load it.
void ExpectModel(const std::string& name) {
    EXPECT_TRUE(exists(Assets::Path("models/" + name + ".glb"))) << name;
}

// Finds nothing until RegisterScenes has run.
void ExpectTemplate(eUnitType type, const std::string& name) {
    EXPECT_TRUE(Templates::Has(UnitManager::TemplateKey(type, name))) << name;
}

/// The rules of the shipped tables that the pack tool cannot see.
class ContentTest : public EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(TableDataManager::Load(PathBinder::StreamingAssetsPath())); }
    ~ContentTest() override {
        // Collections are kept for the whole process like the tables, so they are emptied too,
        // even after tests that made none.
        CollectionManager::Clear();
        TableDataManager::Clear();
    }
};

TEST_F(ContentTest, NoTwoUnitsCanShareAnIndex) {
    std::map<int, std::string> owners;
    // A row takes as many indexes as it has animals: ID 100 with a MaxNum of 3 claims 100, 101 and
    // 102. A failed emplace keeps the first owner, so the message can name both rows.
    const auto claim = [&](const auto& row, int count) {
        for (int index = row.ID; index < row.ID + count; ++index) {
            EXPECT_TRUE(owners.emplace(index, row.Name).second) << row.Name << " overlaps " << owners[index];
        }
    };
    for (const auto& row : Rows<Trees>()) claim(row, 1);
    for (const auto& row : Rows<Plants>()) claim(row, 1);
    for (const auto& row : Rows<Treasures>()) claim(row, 1);
    for (const auto& row : Rows<Friends>()) claim(row, row.MaxNum);
}

TEST_F(ContentTest, EveryLevelAndEveryAnimalHasAPrice) {
    int level = 1;
    for (const auto& band : Rows<TableHeader_SkyvineLevelUpCostInfo>()) {
        // The exchange compares LevelMin with the end of the band before and stores this band's
        // LevelMax for the next. Bands of 1 to 10 and 10 to 20 fit together; 11 to 20 would leave
        // a gap and 9 to 20 an overlap.
        EXPECT_EQ(band.LevelMin, std::exchange(level, band.LevelMax)) << "band " << band.ID;
        EXPECT_GT(band.Value, 1) << "band " << band.ID;
    }
    // The last band must go beyond the final level that still has a model of its own.
    EXPECT_GT(level, IGConstValue::MaxModelGrade * IGConstValue::LevelInGrade);

    // Friends priced in Starlight are counted apart, and all others count as red, whatever their
    // first resource is.
    int redCount = 0, starlightCount = 0;
    for (const auto& row : Rows<Friends>()) {
        // A price of its own would be asked for the first animal only.
        EXPECT_EQ(row.ReqResNumber1 > 0, row.ReqResType1 == Enum_ResourceType::Yellow) << row.Name;
        (row.ReqResType1 == Enum_ResourceType::Starlight ? starlightCount : redCount) += row.MaxNum;
    }
    // The price depends on how many animals are owned already, from none up to one less than the
    // total. Twelve animals need rows 0 to 11.
    for (int owned = 0; owned < redCount; ++owned) {
        EXPECT_TRUE(Has<TableHeader_FriendsCreateRedCostInfo>(owned)) << owned;
    }
    for (int owned = 0; owned < starlightCount; ++owned) {
        EXPECT_TRUE(Has<TableHeader_FriendsCreateStarlightCostInfo>(owned)) << owned;
    }
    for (const auto& row : Rows<Plants>()) {
        // Amounts under 1 are written "0", so a smaller step would be offered as "+0" a level.
        if (row.IsLevelUp) {
            EXPECT_GE(row.BaseAddRes, 1) << row.Name;
        }
    }
    for (const auto& row : Rows<TableHeader_ShopItemInfo>()) {
        // Only goods sold for money need an entry for the store.
        if (row.PaymentType != Enum_PaymentType::Cash) continue;
        EXPECT_TRUE(TableDataManager::GetStoreProductionInfoOrNull(row.ID, Enum_StoreType::Google)) << row.ID;
    }
}

TEST_F(ContentTest, EveryUnitHasItsTemplateModelAndTexts) {
    // Has to come before the checks, as it fills the registry that ExpectTemplate asks.
    RegisterScenes();
    const auto expectUnit = [](eUnitType type, const auto& row, std::string_view name, std::string_view description) {
        ExpectTemplate(type, row.PreFabName);
        ExpectModel(row.PreFabName);
        ExpectTexts(row.ID, {name, description});
    };
    for (const auto& row : Rows<Plants>()) expectUnit(eUnitType::Flower, row, "plant_name_{0}", "plant_desc_{0}");
    for (const auto& row : Rows<Friends>()) expectUnit(eUnitType::Friends, row, "friend_name_{0}", "friend_desc_{0}");
    for (const auto& row : Rows<Treasures>()) {
        expectUnit(eUnitType::Treasure, row, "treasure_name_{0}", "treasure_desc_{0}");
    }
    // A tree has one template per row but a model and a name for each grade, so those are checked
    // by grade below. The model's number is padded to two digits, as in Tree01, and the text key's
    // is not.
    for (const auto& row : Rows<Trees>()) ExpectTemplate(eUnitType::Skyvine, row.PreFabName);
    for (int grade = 1; grade <= IGConstValue::MaxModelGrade; ++grade) {
        ExpectModel(Format("Tree{0:D2}", grade));
        ExpectTexts(grade, {"skyvine_name_{0}"});
    }
}

TEST_F(ContentTest, EveryListedRowHasItsIconAndTexts) {
    for (const auto& row : Rows<TableHeader_SkillInfo>()) {
        ExpectIcon(row.IconSpriteName);
        ExpectTexts(row.ID, {"skill_name_{0}", "skill_desc_{0}"});
        // A skill with a single level cannot be raised, so it needs no text for that.
        if (TableDataManager::GetSkillLevelDataCount(row.ID) > 1) ExpectTexts(row.ID, {"levelup_skill_name_{0}"});
    }
    for (const auto& row : Rows<TableHeader_ShopItemInfo>()) {
        ExpectIcon(row.IconSpriteName);
        ExpectTexts(row.ID, {"shop_item_name_{0}", "shop_item_desc_{0}"});
    }
    for (const auto& row : Rows<TableHeader_CollectionInfo>()) ExpectTexts(row.ID, {"col_t_{0}", "col_d_{0}"});
    for (const auto& row : Rows<TableHeader_BuffInfo>()) ExpectIcon(row.IconSpriteName);
    for (const auto& row : Rows<TableHeader_AttendanceInfo>()) ExpectIcon(row.IconSpriteName);
    for (const auto& row : Rows<TableHeader_AchievementInfo>()) ExpectIcon(row.LeftImageName);
    for (const auto& row : Rows<TableHeader_DailyMission>()) ExpectIcon(row.LeftImageName);
}

TEST_F(ContentTest, EverySkillAndBuffRowCanTakeEffectAndBeRestored) {
    using enum Enum_BuffType;
    // Skills stay below the offset and buffs start at it, so one number can stand for either
    // without a clash.
    for (const auto& row : Rows<TableHeader_SkillInfo>()) EXPECT_LT(row.ID, SkillManager::BUFF_OFFSET);
    for (const auto& row : Rows<TableHeader_SkillLevelData>()) {
        // A TimeWarp of exactly 1 would change nothing, so it must be greater; for the other kinds
        // anything above 0 will do.
        EXPECT_GT(row.Value, row.BuffType == TimeWarp ? 1 : 0) << row.ID;
        const int levels = TableDataManager::GetSkillLevelDataCount(row.SkillID);
        // Compares addresses, so the row has to be taken by reference; a copy would never match.
        // Levels count from 0, which makes the last one levels - 1.
        const bool isLast = &row == TableDataManager::GetSkillLevelDataOrNull(row.SkillID, levels - 1);
        // Works both ways: the last level must cost nothing, and an earlier one must not be free.
        EXPECT_EQ(row.Cost == 0, isLast) << row.ID;
    }
    for (const auto& row : Rows<TableHeader_BuffInfo>()) {
        EXPECT_GE(row.ID, SkillManager::BUFF_OFFSET);
        // The other kinds act only when a skill starts them.
        EXPECT_EQ(std::ranges::count(std::array{BoostLife, BoostRed, AutoTap, RedBag, HoldTap}, row.BuffType), 1)
            << row.ID;
    }
}

TEST_F(ContentTest, SkillsOpenInOrderAndAFullGardenCompletesEveryCollection) {
    // Equal unlock levels next to each other are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(Rows<TableHeader_SkillInfo>(), {}, &TableHeader_SkillInfo::UnlockLevel));

    ASSERT_TRUE(CollectionManager::CreateUserInfo());
    for (const auto& row : Rows<Friends>()) {
        // One call for each animal, so a collection that asks for several of a kind can be
        // completed as well.
        for (int animal = 0; animal < row.MaxNum; ++animal) CollectionManager::UpdateCollection(row.ID);
    }
    for (const auto& row : Rows<TableHeader_CollectionInfo>()) {
        EXPECT_TRUE(CollectionManager::CheckComplete(row.ID)) << row.ID;
    }
}

} // namespace
