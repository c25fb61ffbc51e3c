/*
 * Tests the opening of skills by level and the waiting times of skills and adverts, including what
 * survives a restart. Both managers are saved with GetState, cleared and filled again with Init,
 * while the clock may move in between.
 */
#include "economy/EconomyTest.h"

namespace {

class SkillsTest : public EconomyTest {
protected:
    void SetUp() override {
        // The second column is the opening level: 5, 10 and 8, deliberately out of order for the
        // first test.
        LoadTables(
            {{"SkillInfo", "1;5;1;60;true;i;t#2;10;1;60;true;i;t#3;8;1;60;true;i;t"}, {"AdsInfo", "1;Gem;5;60"}});
    }
};

TEST_F(SkillsTest, SkillsOpenInTableOrderAndKeepTheirLevels) {
    SkillManager::CheckUnlock(9);
    EXPECT_EQ(SkillManager::GetlLevel(1), 1);
    // Skill 3 opens at 8, but skill 2 before it needs 10 and holds it back. At level 10 both open,
    // and skill 1 keeps its level 4.
    EXPECT_EQ(SkillManager::GetlLevel(3), SkillManager::LOCK_KEY);
    SkillManager::AddOrUpdate(1, 4);
    SkillManager::CheckUnlock(10);

    std::optional saved = SkillManager::GetState();
    SkillManager::Clear();
    SkillManager::Init(saved);
    EXPECT_EQ(SkillManager::GetState().infos, (std::vector<std::pair<int, int>>{{1, 4}, {2, 1}, {3, 1}}));
}

TEST_F(SkillsTest, ARunningWaitLengthensAndAFinishedOneStartsAfresh) {
    CoolTimeManager::AddAdsCoolTime(1, 10);
    CoolTimeManager::AddAdsCoolTime(1, 30);
    // 10 + 30 = 40. Skill 1 has no wait although the advert has the same id, because the two are
    // kept apart.
    EXPECT_EQ(CoolTimeManager::GetAdsCoolTime(1), 40);
    EXPECT_EQ(CoolTimeManager::GetSkillCoolTime(1), 0);
    clock.Advance(100);
    EXPECT_EQ(CoolTimeManager::GetAdsCoolTime(1), 0);
    CoolTimeManager::AddAdsCoolTime(1, 30);
    EXPECT_EQ(CoolTimeManager::GetAdsCoolTime(1), 30);

    DateTime end;
    clock.Advance(30);
    // A wait that has just ended is still listed until Update removes it.
    EXPECT_TRUE(CoolTimeManager::GetAdsCoolTime(1, end));
    CoolTimeManager::Update();
    EXPECT_FALSE(CoolTimeManager::GetAdsCoolTime(1, end));
}

TEST_F(SkillsTest, ARestartKeepsOnlyRunningWaitsThatHaveARow) {
    CoolTimeManager::AddAdsCoolTime(1, 100);
    CoolTimeManager::AddAdsCoolTime(2, 100);
    CoolTimeManager::AddSkillCoolTime(1, 10);
    CoolTimeManager::AddSkillCoolTime(2, 100);
    const CoolTimeManager::State saved = CoolTimeManager::GetState();
    CoolTimeManager::Clear();
    clock.Advance(40);
    CoolTimeManager::Init(saved);

    // The clock keeps counting while the state is saved: 100 - 40 = 60. Advert 2 is dropped
    // because AdsInfo has no such row, and the wait of skill 1 ended after 10 s.
    EXPECT_EQ(CoolTimeManager::GetAdsCoolTime(1), 60);
    EXPECT_EQ(CoolTimeManager::GetAdsCoolTime(2), 0);
    EXPECT_FALSE(CoolTimeManager::RemoveSkillCoolTime(1));
    EXPECT_EQ(CoolTimeManager::GetSkillCoolTime(2), 60);
}

} // namespace
