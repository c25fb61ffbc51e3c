/*
 * Follows table data from text, through encryption and packs, to typed rows and lookups. In the
 * texts "#" ends a row and ";" a cell. Most tests fill the static tables of TableDataManager and
 * query them through the same class, while the merging test composes into a TableData of its own.
 * The pack tests unpack into the test folder first and load from there, and faults are read from
 * the end of the log.
 */
#include <fmt/format.h>

#include "data/DataTest.h"
#include "data/format/Deflate.h"
#include "data/tables/CommonConfig.h"
#include "data/tables/Encryption.h"
#include "data/tables/Packer.h"
#include "data/tables/RecordType.h"
#include "data/tables/StreamComposer.h"

namespace {

using namespace testing;
using namespace std::string_literals;
using Tables = TableDataManager;

using TablesTest = DataTest;

Bytes Encrypted(std::string_view text) {
    return Encryption::AESEncrypt128(AsBytes(text), Encryption::TablePassword());
}

TEST_F(TablesTest, ThePasswordDerivesTheKnownKeyAndIV) {
    const Encryption::Secret secret = Encryption::Derive("0123456789ABCDEF0123456789ABCDEF");
    // The format keeps the leading zero of bytes such as 05. The expected key has 32 bytes and the
    // IV 16. If either changed, tables encrypted earlier could not be read.
    EXPECT_EQ(fmt::format("{:02x}", fmt::join(secret.Key, "")),
              "89e338cd927a15f7050eebc4f0fdad15b8a60666de9fdc0b692fa9c9db7a0c5e");
    EXPECT_EQ(fmt::format("{:02x}", fmt::join(secret.IV, "")), "05a842b1afee6a4d7203d26cb589d9d8");
    EXPECT_ANY_THROW(Encryption::AESDecrypt128(Encryption::AESEncrypt128(AsBytes("text"), "right"), "wrong"));
}

TEST_F(TablesTest, CellsAreReadForgivingly) {
    // The empty rows around "#" are skipped, which leaves two. A plus sign, spaces, any case of a
    // bool, an exponent and an extra cell are accepted, but enum names are case-sensitive: "red"
    // becomes Max.
    ASSERT_TRUE(Tables::LoadTexts({{"CollectionInfo", "#+7; tRuE ;Red; 1.5e3 ;extra##2;False;red;-1#"},
                                   {"CollectionData", "1;1;Aves | Ailuropoda|Dragon;0;1#2;1;;0;1"},
                                   {"CurationInfo", "1;1;2026-01-31 23:59:59;2026-02-01;"},
                                   {"Unknown", "anything"}}));
    const auto rows = Tables::Rows<TableHeader_CollectionInfo>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0], FieldsAre(7, true, Enum_RewardType::Red, 1500));
    EXPECT_THAT(rows[1], FieldsAre(2, false, Enum_RewardType::Max, -1));
    // The names are joined by "|" with or without spaces, and the sum has two bits set. Bit 44
    // lies beyond 32 bits, hence the int64_t.
    EXPECT_EQ(static_cast<int64_t>(Tables::GetValueOrNull<TableHeader_CollectionData>(1)->Category), 4 + (1LL << 44));
    EXPECT_EQ(Tables::GetValueOrNull<TableHeader_CollectionData>(2)->Category, Flags_Category::None);
    EXPECT_EQ(Tables::GetValueOrNull<TableHeader_CurationInfo>(1)->StartDate.Second(), 59);
    EXPECT_FALSE(Tables::GetValueOrNull<TableHeader_CollectionInfo>("7"));
    // A table that was not loaded gives null and does not throw.
    EXPECT_FALSE(Tables::GetEnumeratorOrNull<TableHeader_BuffInfo>());
}

TEST_F(TablesTest, AFaultyTableNamesThePlaceAndRegistersNothing) {
    // Rows count from 0 and columns from 1, and empty rows count too: in "1;2;a##7;;" the fault in
    // the second cell after 7 is at row 2, column 2. A repeated key is noticed once its row has
    // been read, so it is reported at the last column, 3.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"FishInfo", "1;2;a##7;;",
         "Error file: TableHeader_FishInfo, columnCount: 3, currentRow: 2, currentColumn: 2, Double : empty table "
         "column"},
        {"FishInfo", "1.5;2;a", "currentColumn: 1, Int32 :"},
        {"FishInfo", "1;nan;a", "currentColumn: 2, Double :"},
        {"FishInfo", "1;2", "currentRow: 0, currentColumn: 3,"},
        {"FishInfo", "3;1;a#3;1;b", "currentRow: 1, currentColumn: 3,"},
        {"Continuity", "1;key;Max;0;0;None;None;;0;;True", "currentColumn: 3,"},
    };
    for (const auto& [name, text, message] : cases) {
        // The good table comes first and stays registered. Only the faulty one is dropped, though
        // the load as a whole returns false.
        EXPECT_FALSE(Tables::LoadTexts({{"PenguinLevel", "1;5"}, {name, text}}));
        EXPECT_THAT(log.back(), HasSubstr(message));
        EXPECT_EQ(Tables::Count<TableHeader_FishInfo>(), 0);
        EXPECT_EQ(Tables::Count<TableHeader_PenguinLevel>(), 1);
    }
    EXPECT_FALSE(Tables::LoadTexts({{"FishInfo", ""}, {"FishInfo", ""}}));
    EXPECT_EQ(log.back(), "TableName Duplicated name:FishInfo");
}

TEST_F(TablesTest, MergingUpdatesTheEarlierTable) {
    const RecordType& type = *RecordType::Find("FishInfo");
    auto base = std::make_unique<TableRows<TableHeader_FishInfo>>();
    base->Rows.push_back({1, 5, "Minnow"});
    // Enters the row just added under its key, so it has to follow the push_back and come before
    // the container is moved away.
    base->KeyLastRow();
    TableData tables;
    tables.AddContainer("Base", std::move(base), type);
    // Key 1 is in the base, so its row is updated there. Key 2 is new: the lookup by type does not
    // find it, but the one by table name does.
    StreamComposer::Compose("FishInfo", "1;6;Goldfish#2;7;Salmon", tables, eClassType::InheritanceMother);
    EXPECT_EQ(tables.GetValueOrNull<TableHeader_FishInfo>(1)->PreFabName, "Goldfish");
    EXPECT_FALSE(tables.GetValueOrNull<TableHeader_FishInfo>(2));
    EXPECT_TRUE(tables.GetValueOrNull(type.Name, 2));
}

TEST_F(TablesTest, GroupsKeepFileOrder) {
    Tables::LoadTexts({{"SkillLevelData", "9;1;AutoTap;10;1;1#5;2;RedBag;0;1;1#3;1;AutoTap;0;2;1"},
                       {"StoreProductInfo", "1;4;Apple;a;1#2;5;Apple;b;1#3;5;Google;c;1#4;5;Google;d;1"}});
    EXPECT_EQ(Tables::GetSkillLevelDataCount(1), 2);
    // Rows 9 and 3 belong to group 1, in that order. Index 1 is therefore row 3, where sorting by
    // ID would give 9.
    EXPECT_EQ(Tables::GetSkillLevelDataOrNull(1, 1)->ID, 3);
    EXPECT_FALSE(Tables::GetSkillLevelDataOrNull(1, 2) || Tables::GetSkillLevelDataOrNull(1, -1));
    EXPECT_FALSE(Tables::GetStoreProductionInfoOrNull(4, Enum_StoreType::Google));
    // Products c and d both match, and the first in the file wins.
    EXPECT_EQ(Tables::GetStoreProductionInfoOrNull(5, Enum_StoreType::Google)->ProductID, "c");
    Tables::Clear();
    EXPECT_EQ(Tables::GetSkillLevelDataCount(1), 0);
}

TEST_F(TablesTest, ConfigValuesConvertOrDefault) {
    using enum TableEnum_CommonConfig;
    Tables::LoadTexts({{"CommonConfig", "TutorialMaxTap; 12 #DailyMissionFinalRewardType;Cake#FlapPower;lots"}});
    EXPECT_EQ(CommonConfig::GetValue<int>(TutorialMaxTap), 12);
    EXPECT_EQ(CommonConfig::GetValue<Enum_RewardType>(DailyMissionFinalRewardType), Enum_RewardType::Max);
    // An absent key gives Production, while a value that is no known name gives Max as above. Text
    // that is no number throws instead of giving a default.
    EXPECT_EQ(CommonConfig::GetValue<Enum_RewardType>("Absent"), Enum_RewardType::Production);
    EXPECT_EQ(CommonConfig::GetValue<double>(BaseDistance), 0);
    EXPECT_EQ(CommonConfig::GetValue(RedBtnBG), "");
    EXPECT_ANY_THROW(CommonConfig::GetValue<float>(FlapPower));
}

TEST_F(TablesTest, PacksPatchTheTableFolder) {
    EXPECT_FALSE(Tables::Load(folder));
    EXPECT_FALSE(Tables::Load(folder / "tables"));
    PackEntries tables;
    // The text starts with a UTF-8 byte order mark, which must not end up in the first cell. The
    // literal is split because a hex escape takes in every hex digit after it, here the 1.
    tables["FishInfo.bytes"] = Encrypted(
        "\xEF\xBB\xBF"
        "1;2;Minnow#");
    Packer::UnpackToDevice(Packer::WriteTablePack(tables), folder / "tables");
    // Longer than its replacement, so a file overwritten without being cut to length would keep
    // the old tail.
    Write("tables/LanguagePack.bytes", "a much longer text than the one that replaces it");
    Write("new/LanguagePack.bytes", "k;ko;en;;;;;;#");
    ASSERT_TRUE(Packer::PackCompression(folder / "new", folder, "21", ".zpack"));
    Packer::UnpackZipToDevice(ReadBytes(folder / "21.zpack"), folder / "tables");
    // Neither this file, which is no known table, nor the one with another extension may make the
    // load fail.
    Write("tables/Stray.bytes", "not encrypted");
    Write("tables/AdsInfo.txt", "not a table file");

    ASSERT_TRUE(Tables::Load(folder / "tables"));
    EXPECT_EQ(Tables::GetValueOrNull<TableHeader_FishInfo>(1)->PreFabName, "Minnow");
    EXPECT_EQ(Tables::GetValueOrNull<TableHeader_LanguagePack>("k")->US, "en");

    std::filesystem::remove(folder / "tables/Stray.bytes");
    ASSERT_TRUE(Packer::Pack(folder / "tables", folder, "3501", ".pack"));
    const TableData fromPack(folder / "3501.pack", "");
    // The number under which the pack was written comes back as its revision.
    EXPECT_EQ(fromPack.Revision, 3501);
    EXPECT_EQ(fromPack.Count<TableHeader_FishInfo>(), 1);

    Write("tables/AdsInfo.bytes", "damaged");
    EXPECT_FALSE(Tables::Load(folder / "tables"));
    EXPECT_TRUE(Tables::IsSuccessLoadData);
    EXPECT_EQ(Tables::Count<TableHeader_LanguagePack>(), 1) << "the error popup needs its texts";
}

TEST_F(TablesTest, ABadPackWritesNothing) {
    // The suffix s keeps the zero byte inside the last name. Each bad name has a good entry beside
    // it, and the empty folder at the end shows that not even that one was written.
    for (const std::string& name : {""s, "."s, ".."s, "../a"s, "/a"s, "a\\b"s, "a\0b"s}) {
        PackEntries entries;
        entries["Good.bytes"] = {1};
        entries[name] = {1};
        EXPECT_ANY_THROW(Packer::UnpackToDevice(Packer::WriteTablePack(entries), folder)) << name;
        EXPECT_ANY_THROW(Packer::UnpackZipToDevice(Packer::WriteLocalizePack(entries), folder)) << name;
    }
    // Zeros compress to very little, so the size has to be limited while inflating and not by the
    // length of the pack.
    const Bytes bomb = Deflate(Bytes(2 * MAX_DATA_BYTES));
    EXPECT_THAT([&] { Packer::UnpackZipToDevice(bomb, folder); }, ThrowsMessage<std::exception>(HasSubstr("too much")));
    EXPECT_ANY_THROW(Packer::UnpackZipToDevice(ByteSpan(bomb).first(100), folder));
    EXPECT_THAT(Files(), IsEmpty());
}

} // namespace
