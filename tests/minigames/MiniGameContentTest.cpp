// The rules of the shipped tables that the mini-games rely on, and that the pack tool cannot see.

#include "data/common/PathBinder.h"
#include "data/tables/CommonConfig.h"
#include "data/tables/TableDataManager.h"
#include "engine/EngineTest.h"
#include "engine/core/Format.h"
#include "engine/widgets/Atlas.h"
#include "minigames/piano/ZQPiano.h"

namespace {

// Loading sits in SetUp because ASSERT cannot be used in a constructor, and a failure there skips
// the test body. The tables are shared by the whole process, so the destructor empties them for
// the next test.
class MiniGameContentTest : public EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(TableDataManager::Load(PathBinder::StreamingAssetsPath())); }
    ~MiniGameContentTest() override { TableDataManager::Clear(); }
};

TEST_F(MiniGameContentTest, EveryFlightEarnsAFishWithItsIconAndName) {
    float range = 0;
    for (const auto& row : TableDataManager::Rows<TableHeader_PenguinReward>()) {
        // Starting from 0, the ranges must strictly rise, so a repeated or misplaced row fails.
        EXPECT_GT(row.Range, range) << row.ID;
        range = row.Range;
        const auto* fish = TableDataManager::GetValueOrNull<TableHeader_FishInfo>(row.FishID);
        // Ends the test on a missing fish, because the next lines read from it.
        ASSERT_TRUE(fish) << row.ID;
        EXPECT_TRUE(Atlas::Find(fish->PreFabName)) << fish->PreFabName;
        EXPECT_TRUE(TableDataManager::GetValueOrNull<TableHeader_LanguagePack>(Format("fish_name_{0}", fish->ID)));
    }
    // The last range has to be out of reach of any flight, or a long one would find no row.
    EXPECT_GT(range, 1e9f);
    // Beyond that the steepest skip would be launched upright or further.
    EXPECT_LT(CommonConfig::GetValue<float>(TableEnum_CommonConfig::MaximumBounding), 9);
}

TEST_F(MiniGameContentTest, EverySongCanBeStartedAndGrantsABuff) {
    const Handle<ZQPiano> piano = Node::Create("Piano").Add<ZQPiano>();
    constexpr size_t RUN = 5;
    std::vector<std::string> earlier;
    for (const auto& song : TableDataManager::Rows<TableHeader_SongInfo>()) {
        const std::string notes = piano->RemoveSpecialChar(song.Notes);
        bool hasOwnRun = false;
        // A song is picked by its last five notes and the first match wins, so each song needs
        // five in a row that no earlier one holds. After "cdefgab", the song "cdefgg" passes
        // through "defgg". A song with fewer than five notes never enters the loop and fails.
        for (size_t start = 0; start + RUN <= notes.size() && !hasOwnRun; ++start) {
            hasOwnRun = std::ranges::none_of(earlier, [&](const std::string& other) {
                return other.find(notes.substr(start, RUN)) != std::string::npos;
            });
        }
        EXPECT_TRUE(hasOwnRun) << song.NameEnglish;
        EXPECT_TRUE(std::ranges::all_of(notes, [](char note) {
            return ZQPianoKey::LETTERS.find(note) != std::string_view::npos;
        })) << song.NameEnglish;
        EXPECT_TRUE(TableDataManager::GetValueOrNull<TableHeader_BuffInfo>(song.BuffIndex)) << song.NameEnglish;
        earlier.push_back(notes);
    }
    // Keeps the test from passing on an empty or shortened table.
    EXPECT_GE(earlier.size(), 6u);
}

} // namespace
