/*
 * Takes the save record from memory to bytes to disk and back, and checks that damage or a failed
 * write never costs the player the earlier file. The byte tests call SaveFormat and FileAccesser
 * directly. The others make a UserSerializationData component, which meets whatever file is in the
 * test folder, so making a second one plays the part of a restart. The folder and the log are the
 * state that steps share, which makes the order of steps within a test part of what it checks.
 */
#include <csignal>

#include "data/DataTest.h"
#include "data/DiskTrouble.h"
#include "data/FullSave.h"
#include "data/common/PathBinder.h"
#include "data/format/NrbfGraph.h"
#include "data/save/FileAccesser.h"
#include "data/save/SaveFormat.h"
#include "data/save/TableFileInfo.h"
#include "data/save/UserSerializationData.h"
#include "engine/scene/Node.h"

namespace {

using namespace testing;
using namespace std::string_literals;
using CountryCode = LocalLanguageManager::CountryCode;
namespace fs = std::filesystem;

class SaveTest : public DataTest {
protected:
    // The node belongs to the scene, so the returned reference outlives the call and several
    // stores can exist within one test.
    static UserSerializationData& NewStore() { return Node::Create("Store").Add<UserSerializationData>(); }

    /// The full save with the first `from` in its bytes replaced.
    static Bytes Edited(std::string_view from, std::string_view to) {
        // A `from` that is not in the bytes makes find return npos and replace throw, so a stale
        // pattern fails the test instead of passing unedited bytes. Names should be swapped for
        // others of equal length, because the format stores the length in front of each string.
        std::string text(AsText(SaveFormat::Write(FullSave())));
        text.replace(text.find(from), from.size(), to);
        return {text.begin(), text.end()};
    }
};

TEST_F(SaveTest, AFullSaveSurvivesARoundTrip) {
    const QPSerializationData saved = FullSave();
    QPSerializationData read;
    ASSERT_TRUE(FileAccesser::GetSerializeData(*FileAccesser::GetSerializeData(saved), read));
    // Equal bytes cover all that the format writes, but not a field that it leaves out both times.
    // The single values below are there for that.
    EXPECT_EQ(SaveFormat::Write(read), SaveFormat::Write(saved));

    // This number does not fit in 32 bits, so a narrower field would show here.
    EXPECT_EQ(read.UserAccountInfo.AccountID, 9'000'000'001);
    EXPECT_EQ(read.UserInfo.Life, saved.UserInfo.Life);
    EXPECT_EQ(read.UserInfo.LastPlayServerTime, saved.UserInfo.LastPlayServerTime);
    EXPECT_FALSE(read.MissionData.Missions.at(0)->IsNotify);
    EXPECT_EQ(read.CollectionInfo.at(0)->collectionData, saved.CollectionInfo[0]->collectionData);
    EXPECT_EQ(read.cooltimeState->skillCoolInfos, saved.cooltimeState->skillCoolInfos);
    auto& units = read.unitState->UnitInfos;
    // Keys 1 and 201 are in the map too, so ascending order would put 1 first. The units have to
    // keep the order of the save.
    EXPECT_EQ(units.begin()->first, 1001);
    EXPECT_EQ(units[1001]->RotInCoord, Quat(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(dynamic_cast<IGUnitSpecialInfo&>(*units[201]).ResType, Enum_ResourceType::None);

    auto& tree = dynamic_cast<IGUnitLevelupInfo&>(*units[1]);
    EXPECT_EQ(tree.CurrentAcqRes, 0);
    // The tree's costs come from this table, so it has to be loaded before SynchronizeToTable.
    // Reading the save alone leaves CurrentAcqRes at 0.
    TableDataManager::LoadTexts({{"SkyvineLevelUpCostInfo", "1;1;3;2#2;3;99;1"}});
    tree.SynchronizeToTable();
    EXPECT_EQ(tree.CurrentAcqRes, 68);
    EXPECT_EQ(tree.ReqRes_Step, 400);
}

TEST_F(SaveTest, OnlyTheListOfPurchasesMayBeMissing) {
    QPSerializationData read = FullSave();
    // Both names have 17 letters, so only the member's name changes. The target already holds a
    // full record, and a read that skipped the missing list would leave the old one in it.
    ASSERT_TRUE(FileAccesser::GetSerializeData(Edited("DuplicatePurchase", "SomethingElsePurc"), read));
    EXPECT_THAT(read.DuplicatePurchase, IsEmpty());
    EXPECT_EQ(read.UserInfo.Diamond, 340);

    // The same target still has its states from the read before, so this also shows that empty
    // states in the bytes reset the pointers.
    ASSERT_TRUE(FileAccesser::GetSerializeData(SaveFormat::Write(QPSerializationData()), read));
    EXPECT_FALSE(read.unitState || read.buffState || read.skillState || read.cooltimeState);
}

TEST_F(SaveTest, UnreadableBytesChangeNothing) {
    const Bytes whole = SaveFormat::Write(FullSave());
    // The suffix s keeps the zero bytes, at the first of which a plain literal would end. The
    // replacement below is 5 bytes for 13: the count drops from 7 to 6 and one double of 8 bytes
    // goes with it, so only the number of entries is wrong.
    const std::string sevenDoubles = "\7\0\0\0\6\x9C\x75\0\x88\x3C\xE4\x37\x7E"s; // With the first of them, 1e300.
    // In order: no bytes, a required member under another name, an array that is too short, and a
    // well-formed stream of a different record.
    const Bytes cases[] = {
        {}, Edited("unitState", "unitStatx"), Edited(sevenDoubles, "\6\0\0\0\6"s), SaveFormat::Write(TableFileInfo())};

    UserSerializationData& store = NewStore();
    UserInfo& user = store.GetSerializationData().UserInfo;
    // A value other than the default, so that a failed load that reset the record would be
    // noticed.
    user.SelectCountryCode = CountryCode::JP;
    for (const Bytes& bytes : cases) EXPECT_FALSE(store.DataLoad(bytes)) << &bytes - cases;
    EXPECT_THAT(log, Contains(HasSubstr("does not have 7 entries")));
    EXPECT_EQ(user.SelectCountryCode, CountryCode::JP);
    EXPECT_EQ(user.Diamond, 0);

    QPSerializationData read;
    // Cuts the save at 0, 7, 14 and so on, always short of its full size. Read has to throw
    // NrbfError each time, and no other exception type will do.
    for (size_t length = 0; length < whole.size(); length += 7) {
        EXPECT_THROW(SaveFormat::Read(ByteSpan(whole).first(length), read), NrbfError);
    }
    EXPECT_TRUE(store.DataLoad(whole));
    // `user` was bound before the load, so the record has to be filled in place for this to see
    // the new value.
    EXPECT_EQ(user.Diamond, 340);
}

TEST_F(SaveTest, NumbersThatNameNoMemberAreReadAsTheyAre) {
    QPSerializationData saved = FullSave();
    // decltype(field) is a reference here, and the cast needs the plain enum type.
    const auto unknown = [](auto& field) { field = static_cast<std::remove_reference_t<decltype(field)>>(200); };
    unknown(saved.UserAccountInfo.PlatformType);
    unknown(saved.UserAccountInfo.AdConsentStatus);
    unknown(saved.UserInfo.SelectCountryCode);
    unknown(saved.UserInfo.GraphicsQuality);
    unknown(saved.AchievementInfo[0]->collectionType);
    unknown(saved.MissionData.Missions[0]->collectionType);
    auto& units = saved.unitState->UnitInfos;
    unknown(units[1]->UnitType);
    unknown(dynamic_cast<IGUnitSpecialInfo&>(*units[201]).RewardType);
    unknown(dynamic_cast<IGUnitSpecialInfo&>(*units[201]).ResType);

    const Bytes bytes = SaveFormat::Write(saved);
    UserSerializationData& store = NewStore();
    ASSERT_TRUE(store.DataLoad(bytes));
    EXPECT_EQ(SaveFormat::Write(store.GetSerializationData()), bytes);
    EXPECT_EQ(ToInt(store.GetSerializationData().UserInfo.GraphicsQuality), 200);
}

TEST_F(SaveTest, AFirstStartIsInTheDevicesLanguageAndSavesPrivately) {
    // The language counts when the store is made. The later change to "en" shows that the restart
    // at the end takes KR from the save and not from the device.
    setenv("LANGUAGE", "ko_KR.UTF-8", true);
    UserSerializationData& store = NewStore();
    setenv("LANGUAGE", "en", true);
    // A leftover temporary that everyone may access. If its permissions were reused, the finished
    // save would have them too.
    Write("Temp_QPSData.bin", "left by a crash");
    fs::permissions(PathBinder::QPSTempDataPath(), fs::perms::all);
    store.OnLocationInEEA(false);
    EXPECT_THAT(Files(), ElementsAre("QPSData.bin"));
    EXPECT_EQ(fs::status(PathBinder::QPSDataPath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    store.AddDuplicatePurchase({1, 2});
    // The second list replaces the first, and the next store finds it without a call of FileSave
    // here.
    store.AddDuplicatePurchase({5});

    const QPSerializationData& read = NewStore().GetSerializationData();
    EXPECT_EQ(read.UserInfo.SelectCountryCode, CountryCode::KR);
    EXPECT_EQ(read.UserAccountInfo.InEEA, -1);
    EXPECT_THAT(read.DuplicatePurchase, ElementsAre(5));
}

TEST_F(SaveTest, AWriteThatFailsLeavesTheOldSaveWhole) {
    UserSerializationData& store = NewStore();
    ASSERT_TRUE(store.FileSave());
    const std::string before = Read("QPSData.bin");
    store.Serializationdata = FullSave();

    // A directory of that name cannot be opened as a file. It is removed again so that the next
    // failures have their own causes.
    fs::create_directory(PathBinder::QPSTempDataPath());
    EXPECT_FALSE(store.FileSave()) << "the temporary cannot be opened";
    fs::remove(PathBinder::QPSTempDataPath());

    // By default this signal ends the process when a write passes the file size limit. Ignored, it
    // lets the write return an error.
    std::signal(SIGXFSZ, SIG_IGN);
    // The comma keeps the temporary FullDisk alive until FileSave has returned, and the inner
    // parentheses make it one macro argument.
    EXPECT_FALSE((FullDisk(), store.FileSave()));
    EXPECT_THAT(log.back(), StartsWith("cannot write"));
    EXPECT_FALSE((ReadOnlyDisk(folder), store.FileSave()));
    EXPECT_THAT(log.back(), StartsWith("cannot open"));

    // Adds a null entry, which fails in the serializer and not on the disk.
    store.Serializationdata.AchievementInfo.emplace_back();
    EXPECT_FALSE(store.FileSave()) << "the record cannot be written";
    EXPECT_EQ(Read("QPSData.bin"), before);
    EXPECT_THAT(Files(), ElementsAre("QPSData.bin"));
}

TEST_F(SaveTest, AnUnreadableSaveIsMovedAsideUnderAFreshName) {
    // An empty file counts as damaged as well, and the number at the end of the name rises so that
    // the first file is kept.
    for (const char* damaged : {"first", ""}) {
        Write("QPSData.bin", damaged);
        EXPECT_TRUE(NewStore().FileSave());
    }
    EXPECT_EQ(Read("QPSData.bin.unreadable-1"), "first");
    EXPECT_EQ(Read("QPSData.bin.unreadable-2"), "");
    // The last pass left a readable save, so nothing more is moved: the save and two files set
    // aside make three.
    NewStore();
    EXPECT_THAT(Files(), SizeIs(3));
}

TEST_F(SaveTest, OnlyAnUnreadableSaveLeavesANameToTellAndOnlyOnce) {
    EXPECT_EQ(NewStore().TakeUnreadableSaveName(), "") << "a first start";
    ASSERT_TRUE(UserSerializationData::Instance->FileSave());
    EXPECT_EQ(NewStore().TakeUnreadableSaveName(), "") << "a readable save";

    Write("QPSData.bin", "damaged");
    UserSerializationData& store = NewStore();
    EXPECT_EQ(store.TakeUnreadableSaveName(), "QPSData.bin.unreadable-1");
    EXPECT_EQ(store.TakeUnreadableSaveName(), "");

    Write("QPSData.bin", "damaged");
    std::optional<ReadOnlyDisk> disk(folder);
    // The folder is read-only, so the file cannot be renamed and the name told is its present one.
    EXPECT_EQ(NewStore().TakeUnreadableSaveName(), "QPSData.bin") << "kept where it is";
}

TEST_F(SaveTest, OnlyASaveThatHasAnotherSetAsideToTellOfStoresItsName) {
    // Lists the member names of the root object as the file has them, in their order, which the
    // comparisons below also check.
    const auto members = [](const Bytes& bytes) {
        const NrbfGraph graph = NrbfGraph::Read(bytes);
        std::vector<std::string> names;
        for (const NrbfClass::Member& member : graph.Resolve(graph.Root).Class->Members) names.push_back(member.Name);
        return names;
    };
    const std::vector<std::string> ordinary = {"<UserAccountInfo>k__BackingField",
                                               "<UserInfo>k__BackingField",
                                               "<MissionData>k__BackingField",
                                               "<CollectionInfo>k__BackingField",
                                               "<AchievementInfo>k__BackingField",
                                               "unitState",
                                               "cooltimeState",
                                               "buffState",
                                               "skillState",
                                               "DuplicatePurchase"};
    std::vector<std::string> told = ordinary;
    told.push_back("UnreadableSaveName");

    ASSERT_TRUE(NewStore().FileSave());
    EXPECT_EQ(members(ReadBytes(PathBinder::QPSDataPath())), ordinary) << "a first start";
    Write("QPSData.bin", "damaged");
    // Making the store is enough: it sets the damaged file aside and writes a new record with the
    // name, so a restart before the player is told does not lose it.
    NewStore();
    EXPECT_EQ(members(ReadBytes(PathBinder::QPSDataPath())), told) << "the new record, stored at once";
    UserSerializationData& store = NewStore();
    EXPECT_EQ(store.TakeUnreadableSaveName(), "QPSData.bin.unreadable-1") << "after a restart";
    store.GetSerializationData().UnreadableSaveName.clear();
    ASSERT_TRUE(store.FileSave());
    EXPECT_EQ(members(ReadBytes(PathBinder::QPSDataPath())), ordinary) << "once the new garden has been entered";
    EXPECT_EQ(NewStore().TakeUnreadableSaveName(), "");

    QPSerializationData saved = FullSave();
    saved.UnreadableSaveName = "QPSData.bin.unreadable-2";
    const Bytes bytes = SaveFormat::Write(saved);
    QPSerializationData read;
    ASSERT_TRUE(FileAccesser::GetSerializeData(bytes, read));
    EXPECT_EQ(read.UnreadableSaveName, "QPSData.bin.unreadable-2");
    EXPECT_EQ(SaveFormat::Write(read), bytes);
    // `read` still holds the name from the bytes before, so a record without that member has to
    // clear it.
    ASSERT_TRUE(FileAccesser::GetSerializeData(SaveFormat::Write(FullSave()), read));
    EXPECT_EQ(read.UnreadableSaveName, "");
    EXPECT_EQ(read.UserInfo.Diamond, 340);
}

TEST_F(SaveTest, AnUnreadableSaveThatCannotBeMovedYetIsNeverOverwritten) {
    Write("QPSData.bin", "damaged");
    std::optional<ReadOnlyDisk> disk(folder);
    UserSerializationData& store = NewStore();
    EXPECT_FALSE(store.FileSave());
    // Ends the read-only state. The same store then has to try the move again before it writes.
    disk.reset();
    EXPECT_TRUE(store.FileSave());
    EXPECT_EQ(Read("QPSData.bin.unreadable-1"), "damaged");
}

} // namespace
