// The whole game on a disk that takes no more.

#include "data/DiskTrouble.h"

#include <sstream>

#include "data/DataTest.h"
#include "play/Launcher.h"

namespace {

using namespace testing;

/// Plays on past the minute's save and the one at a pause. Closing tries a third.
constexpr const char* PLAY_IN_VAIN = R"(
    include steps/return.play
    expect wallet.Gem == 20
    tap 0.3,0.6 20
    expect wallet.Red >= 200
    wait 61
    away 10
    expect errors >= 3
)";

class DiskTroubleTest : public DataTest {
protected:
    void SetUp() override {
        Log::SetPrintedLevel(Log::Level::Error);
        ASSERT_TRUE(Play("include skip-tutorial.play"));
        // Read once the first run has ended; a failed save must leave these bytes as they are.
        saved = Read("QPSData.bin");
    }

    static std::vector<Command> Script(const std::string& script) {
        std::istringstream text(script);
        return ReadScript(text, Folders::Shipped / "../play/test");
    }
    bool Play(const std::string& script) { return LaunchScript(options, Script(script)); }

    void ExpectNothingLost() {
        // Comparing inside EXPECT_TRUE keeps the binary save out of the failure message.
        EXPECT_TRUE(Read("QPSData.bin") == saved);
        // A failed write may leave no temporary file, nor make the game set the good save aside as
        // unreadable.
        EXPECT_THAT(Files(), Not(Contains(AnyOf(StartsWith("Temp_"), EndsWith(".tmp"), HasSubstr("unreadable")))));
        EXPECT_TRUE(Play("include steps/return.play\nexpect wallet.Gem == 20\nexpect errors == 0"));
    }

    Phone::Options options{.DataFolder = folder};
    std::string saved;
};

TEST_F(DiskTroubleTest, AFullDiskIsLoggedAndLosesNothingSaved) {
    // The temporary FullDisk lives until the whole expression ends, so the limit covers the run
    // and is lifted before the check below plays again.
    EXPECT_TRUE((FullDisk(), Play(PLAY_IN_VAIN)));
    ExpectNothingLost();
}

TEST_F(DiskTroubleTest, AReadOnlyDiskIsLoggedAndLosesNothingSaved) {
    EXPECT_TRUE((ReadOnlyDisk(folder), Play(PLAY_IN_VAIN)));
    ExpectNothingLost();
}

TEST_F(DiskTroubleTest, WhatWasPlayedOnAFullDiskIsSavedOnceThereIsRoom) {
    // The limit ends with the lambda, while the phone still exists, so the save tried at closing
    // finds room.
    EXPECT_TRUE(Launch(options, [](Phone& phone) {
        const FullDisk disk;
        return RunCommands(phone, Script(PLAY_IN_VAIN));
    }));
    EXPECT_TRUE(Play("include steps/return.play\nexpect wallet.Red >= 200"));
}

TEST_F(DiskTroubleTest, AnUpdateThatCannotCopyItsTablesStopsAtTheTitleAndCopiesThemNextTime) {
    // Without the version record the next start has to copy the tables. ExpectNothingLost then
    // serves as the following start, with room for them.
    std::filesystem::remove(folder / "TableFileInfo.bin");
    EXPECT_TRUE((FullDisk(), Play("until Dialog/OkButton\nexpect scene == TitleScene\nexpect errors > 0")));
    ExpectNothingLost();
}

} // namespace
