// The attendance claim inside the whole game, where the local time server makes the trusted time known.

#include <sstream>

#include "data/DataTest.h"
#include "flow/game/ZQGameManager.h"
#include "play/Phone.h"
#include "play/Script.h"
#include "services/server/NetworkManager.h"

// The account and the two check flags are static in NetworkManager, so TearDown resets them or the
// next test would start with them.
class AttendanceTest : public DataTest {
protected:
    void TearDown() override {
        NetworkManager::ClearLoginAccount();
        NetworkManager::IsCheckServiceGroup = NetworkManager::IsCheckVersion = false;
    }

    bool Play(const std::string& script) {
        std::istringstream text(script);
        return RunCommands(phone, ReadScript(text, Folders::Shipped.parent_path() / "test"));
    }

    Phone phone{Phone::Options{.DataFolder = folder}};
};

TEST_F(AttendanceTest, ARefusedRewardStaysDueAndTheLastDayLeadsBackToTheFirst) {
    ASSERT_TRUE(Play("include play/skip-tutorial.play"));
    ZQGameManager& game = *ZQGameManager::Instance;
    const auto days = TableDataManager::Rows<TableHeader_AttendanceInfo>();
    // The cast edits the loaded table row itself, so the running game sees each change of the
    // reward's kind.
    auto& firstDay = const_cast<TableHeader_AttendanceInfo&>(days.front());
    const int gems = game.Diamond();
    // One second before the start of the last check's day lies in the day before it, so a new
    // claim is due.
    game.SetAttendanceCheck(game.AttendanceCheck().Date().AddSeconds(-1));
    game.SetAttendanceDay(days.back().ID);

    // A Package is refused here: the claim logs an error and the day must not advance.
    firstDay.RewardType = Enum_RewardType::Package;
    ASSERT_TRUE(Play("until ClaimAttendance 4\nwait 0.5\ntap ClaimAttendance"));
    EXPECT_THAT(log, testing::Contains("Invalid rewardType..Attendance ID : 1"));
    EXPECT_EQ(game.AttendanceDay(), days.back().ID);

    // With the row payable again the same day is claimed, and the step after the last ID is 1.
    firstDay.RewardType = Enum_RewardType::Gem;
    ASSERT_TRUE(Play("until mode == Attendance 4\ninclude play/steps/attend.play"));
    EXPECT_EQ(game.AttendanceDay(), 1);
    EXPECT_EQ(game.Diamond(), gems + firstDay.RewardValue);
}
