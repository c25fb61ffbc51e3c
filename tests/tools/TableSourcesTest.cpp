/*
 * Builds the game's data files from CSV sources and checks that they load, and that a fault is
 * reported with its place. The fixture writes header-only tables and one text file; a test then
 * adds or spoils rows and lets TableSources read the whole folder again. The last test loads the
 * shipped tables instead.
 */
#include <fmt/format.h>

#include "data/DataTest.h"
#include "data/tables/CommonConfig.h"
#include "pack/TableSources.h"

namespace {

using namespace testing;

/// Starts from sources that have every table's header and no rows.
class TableSourcesTest : public DataTest {
protected:
    TableSourcesTest() {
        for (const RecordType& type : RecordType::All()) {
            // LanguagePack gets no table file, because its rows come from the files under texts.
            if (type.TableName() != "LanguagePack") WriteTable(type.TableName(), "");
        }
        Write("texts/a.csv", "Key,English,Korean\nhello,Hello,안녕\n");
    }

    void WriteTable(std::string_view name, std::string_view rows) const {
        std::vector<std::string_view> header;
        for (const RecordColumn& column : RecordType::Find(name)->Columns) header.push_back(column.Name);
        Write(fmt::format("tables/{}.csv", name), fmt::format("{}\n{}", fmt::join(header, ","), rows));
    }
};

TEST_F(TableSourcesTest, TextFilesMergeAndTheBuiltFilesLoad) {
    // Puts the awkward forms into one file: a byte order mark, CRLF line ends, an empty line,
    // doubled quotes, and a backslash with n that must load as a line break.
    Write("texts/b.csv", "\xEF\xBB\xBFKey,English,Korean\r\n\r\nbye,\"Well, \"\"bye\"\"\\nthen\",잘 가");
    // The last column of PenguinReward is a FishID, so fish 1 has to exist for the row below.
    WriteTable("FishInfo", "1,2,Minnow\n");
    WriteTable("PenguinReward", "1,50,1\n");
    const TableSources sources(folder);
    ASSERT_THAT(sources.Errors(), IsEmpty());
    sources.WriteFiles(folder);
    EXPECT_THAT(Files(), AllOf(IsSupersetOf(TableDataManager::GetDataNames()), SizeIs(29 + 2)));

    ASSERT_TRUE(TableDataManager::Load(folder));
    EXPECT_EQ(TableDataManager::GetValueOrNull<TableHeader_PenguinReward>(1)->Range, 50);
    EXPECT_EQ(TableDataManager::GetValueOrNull<TableHeader_LanguagePack>("hello")->KR, "안녕");
    EXPECT_EQ(TableDataManager::GetValueOrNull<TableHeader_LanguagePack>("bye")->US, "Well, \"bye\"\nthen");
}

TEST_F(TableSourcesTest, EveryFaultNamesItsFileRowAndColumn) {
    // Rows count from 1 with the header as row 1, and empty lines count too. In the fourth case ID
    // 1 is in row 2, row 3 is empty, and 01 in row 4 is the same ID again.
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"CollectionInfo", "1,True,red,5", "CollectionInfo.csv: row 2, column RewardType"},
        {"CollectionData", "1,1,Aves|Dragon,0,1", "row 2, column Category"},
        {"FishInfo", "1,2,a;b", "row 2, column PreFabName"},
        {"FishInfo", "1,2,a\n\n01,2,b", "row 4, column ID"},
        {"FishInfo", "1,2", "row 2, column PreFabName"},
        {"FishInfo", "1,2,\"open", "row 2, column 3"},
        {"PenguinReward", "1,50,9", "row 2, column FishID: FishInfo has no row"},
        {"CollectionInfo", "1,True,Buff,10001", "row 2, column RewardValue: BuffInfo has no row"},
        {"SkillInfo", "1,1,1,1,True,icon,nameless", "row 2, column TitleKey"},
        {"CommonConfig", "TutorialMaxTaps,1", "row 2, column ID"},
    };
    for (const auto& [table, text, place] : rows) {
        WriteTable(table, text);
        EXPECT_THAT(TableSources(folder).Errors(), ElementsAre(HasSubstr(place)));
        // Goes back to the header alone. ElementsAre wants exactly one error, so a bad row left
        // behind would fail the next case.
        WriteTable(table, "");
    }

    // The last case repeats the key hello from a.csv, so a key must be unique across the text
    // files, not just within one.
    const std::pair<const char*, const char*> texts[] = {
        {"Key,Korean,English\n", "b.csv: row 1, column 2"},
        {"Key,English,Korean\nbye,Bye,", "b.csv: row 2, column Korean"},
        {"Key,English,Korean\nfirst,No. #1,1등", "b.csv: row 2, column English"},
        {"Key,English,Korean\nhello,Hi,안녕", "b.csv: row 2, column Key"},
    };
    for (const auto& [text, place] : texts) {
        Write("texts/b.csv", text);
        EXPECT_THAT(TableSources(folder).Errors(), ElementsAre(HasSubstr(place)));
    }
}

TEST_F(TableSourcesTest, TheShippedTablesLoadWithEveryConfigValue) {
    ASSERT_TRUE(TableDataManager::Load(Folders::Shipped / "tables"));
    for (const EnumMember& key : EnumMembers<TableEnum_CommonConfig>()) {
        if (key.Name == "Max") continue;
        EXPECT_NE(CommonConfig::GetValue(key.Name), "") << key.Name;
        // Colours are eight capital hex digits: FF0000FF passes, while ff0000ff and FF0000 do not.
        if (!key.Name.ends_with("FontColor")) continue;
        EXPECT_THAT(CommonConfig::GetValue(key.Name), MatchesRegex("[0-9A-F]{8}"));
    }
}

} // namespace
