/*
 * Tests the wallet, rewards, purchases, friends, time away, restore and milestone reports of the
 * game manager, both in the live save record and in the file on disk. Most tests change the wallet
 * or the clock, then pause the engine or run frames, and compare the record, the file or the
 * printed lines. Some managers keep static state, so tests set what they need of it first, and the
 * fixture clears the plants' income at the end.
 */
#include "data/common/PathBinder.h"
#include "data/save/FileAccesser.h"
#include "economy/EconomyTest.h"
#include "economy/goals/EventCollecter.h"
#include "engine/net/Reachability.h"
#include "flow/FlowTest.h"
#include "flow/scenes/ZQProcess.h"
#include "platform/desktop/DesktopPlatform.h"
#include "services/facade/APIManager.h"
#include "services/facade/GoogleFirebase.h"
#include "services/server/NetworkManager.h"
#include "ui/main/menu/GraphicsOption.h"
#include "world/environment/EnvironmentManager.h"
#include "world/units/UnitCreator.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Resource = Enum_ResourceType;
using Reward = Enum_RewardType;

class GameManagerTest : public FlowTest {
protected:
    // Plant income is static, so ticks added by one test would otherwise go on paying in the next.
    ~GameManagerTest() override { CoefficientManager::ClearPlants(); }

    /// A singleton whose hooks never run.
    template <class Manager>
    static Manager& AddAsleep() {
        Node& node = Node::Create("Manager");
        // The node has to be inactive before the component is added, since on an active node the
        // hooks could run. The instance is then set by hand.
        node.SetActive(false);
        return *(Manager::Instance = node.Add<Manager>());
    }
    // Load the tables before calling this, as both friend tests do. The garden has to exist before
    // the unit creator is initialized.
    void AddGarden() {
        Node::Create("Garden", BuildGarden);
        UnitCreator::Instance->Initialize();
    }
    // Reads the file from disk, so it shows what was really written and not what is in memory. If
    // loading fails the test fails, but a default record still comes back.
    static QPSerializationData SavedFile() {
        QPSerializationData record;
        EXPECT_TRUE(FileAccesser::LoadToMemory(PathBinder::QPSDataPath(), record));
        return record;
    }
};

TEST_F(GameManagerTest, TheWalletMirrorsIntoTheSaveAndCountsOnlyIncome) {
    game->IncreaseLife(Resource::Red, 100);
    game->IncreaseLife(Resource::Red, -10);
    game->IncreaseLife(Resource::Green, 5);
    game->IncreaseLife(Resource::None, 5);
    // Red stands at 100 - 10 = 90, so 90.001 is refused whole and nothing is taken, while exactly
    // 90 passes below and leaves 0.
    EXPECT_FALSE(game->DoSubtraction(Resource::Red, 90.001));
    EXPECT_FALSE(game->DoSubtraction(Resource::Red, NAN));
    EXPECT_FALSE(game->DoSubtraction(Resource::None, 0));
    // None counts as enough when asked, yet cannot be subtracted, so the two calls do not agree
    // for it.
    EXPECT_TRUE(game->IsEnough(Resource::None, 1));
    EXPECT_FALSE(game->IsEnough(Resource::Max, 0));
    EXPECT_TRUE(game->DoSubtraction(Resource::Red, 90));
    game->Refund(Resource::Red, 40);
    game->AddGem(8);
    game->AddGem(-5);

    EXPECT_THAT(save->UserInfo.Life, ElementsAre(40, 0, 0, 5, 0, 0, 0));
    // Red stays at 100 because neither the loss of 10 nor the refund of 40 changes the total. The
    // last two slots hold the 8 gems gained and the 5 given away, the latter as a positive amount.
    EXPECT_THAT(save->UserInfo.PropertyCumulativeAmount, ElementsAre(100, 0, 0, 5, 0, 0, 0, 8, 5));
    EXPECT_EQ(game->GetUserPropertyNumber(Enum_UserPropertyType::Gem), 3);
    std::vector<double> savePoints;
    while (EventCollecter::Any()) {
        const EventEntity event = EventCollecter::Dequeue();
        if (event.CollectionType == Enum_CollectionEvent::SavePoint) savePoints.push_back(event.Value);
    }
    // Only the two Red changes made through IncreaseLife leave a save point. The purchase of 90
    // and the refund leave none.
    EXPECT_THAT(savePoints, ElementsAre(100, -10));

    // The sum of two largest doubles would be infinite, and the wallet has to stay finite.
    for (int i = 0; i < 2; ++i) game->IncreaseLife(Resource::Red, std::numeric_limits<double>::max());
    EXPECT_TRUE(std::isfinite(Red()));
}

TEST_F(GameManagerTest, TapsPayStarlightAtNightAndPlantsPayEverySecond) {
    AddAsleep<EnvironmentManager>().Hour = 22;
    game->ClickScreen(Vec3(0), false);
    EXPECT_EQ(game->GetResourceNumber(Resource::Starlight), CoefficientManager::StarlightTap());
    EXPECT_EQ(Red(), 0);

    CoefficientManager::AddOrUpdateRedTick(101, 50);
    CoefficientManager::AddOrUpdateYellowTick(111, 2);
    // Three full seconds are paid and the half is not: 3 * 50 = 150 Red and 3 * 2 = 6 Yellow.
    // Ending between two payments keeps the count clear of rounding.
    RunSeconds(3.5);
    EXPECT_THAT(save->UserInfo.Life, ElementsAre(150, 0, 6, 0, 0, testing::Gt(0), 0));
}

TEST_F(GameManagerTest, RewardsGrantWhatTheyName) {
    // No plant gives Yellow yet, so the reward counts as one a second: 2 hours * 3600 = 7200. Red
    // has a plant of 50 a second, so the same 2 hours give 360000.
    EXPECT_TRUE(game->TakeReward(Reward::TimeYellow, 2));
    CoefficientManager::AddOrUpdateRedTick(101, 50);
    EXPECT_TRUE(game->TakeReward(Reward::TimeRed, 2));
    EXPECT_TRUE(game->TakeReward(Reward::Orange, 3));
    // Gems are whole numbers, and the fraction is dropped: 30.9 becomes 30.
    EXPECT_TRUE(game->TakeReward(Reward::Gem, 30.9));
    // These kinds are refused with this setup. Friend is accepted in the tests that load friend
    // rows and build a garden.
    for (Reward refused : {Reward::Buff, Reward::Friend, Reward::Plant, Reward::ResetCoolTime, Reward::RandomBox,
                           Reward::Invitation, Reward::Package, Reward::Max}) {
        EXPECT_FALSE(game->TakeReward(refused, 1)) << EnumName(refused);
    }
    EXPECT_THAT(save->UserInfo.Life, ElementsAre(360'000, 3, 7'200, 0, 0, 0, 0));
    EXPECT_EQ(game->Diamond(), 30);
}

TEST_F(GameManagerTest, ARewardThatIsNegativeOrNotFiniteGrantsNothingAndGemsSaturate) {
    game->AddGem(20);
    for (const double amount : {-1e308, -1.0, double(NAN), double(INFINITY), -double(INFINITY)}) {
        for (Reward kind : {Reward::Gem, Reward::Red, Reward::TimeRed}) {
            EXPECT_FALSE(game->TakeReward(kind, amount)) << EnumName(kind) << " " << amount;
        }
    }
    // This goes around TakeReward, so the wallet itself has to turn such amounts away. Once NaN
    // got in, each later sum would be NaN too.
    game->IncreaseLife(Resource::Red, NAN);
    game->IncreaseLife(Resource::Red, -INFINITY);
    EXPECT_EQ(game->Diamond(), 20);
    EXPECT_EQ(Red(), 0);
    // Five amounts times three kinds, with one line for each refusal.
    EXPECT_EQ(LinesStarting("A reward of").size(), 15u);

    // Far more than an int can hold. The reward still succeeds, and the second one must not wrap
    // the full balance round to a negative number.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(game->TakeReward(Reward::Gem, 1e308));
    EXPECT_EQ(game->Diamond(), std::numeric_limits<int>::max());
}

TEST_F(GameManagerTest, AOneTimePurchaseIsGrantedOnceAndMarkedOnlyIfItGaveSomething) {
    // Product 1 opens package 1, which holds 10 gems, an invitation and 5 Red. Product 2 points to
    // package 9, which has no rows, and product 3 is a buff.
    ASSERT_TRUE(TableDataManager::LoadTexts({{"ShopItemInfo",
                                              "1;CashPackage;Package;1;Cash;0;0;;;true;0.0.0;true#"
                                              "2;CashPackage;Package;9;Cash;0;0;;;true;0.0.0;true#"
                                              "3;Cash;Buff;404;Cash;0;0;;;true;0.0.0;true"},
                                             {"PackageData", "1;1;Gem;10#2;1;Invitation;1#3;1;Red;5"}}));
    // The products that give nothing come first, 404 is in no row, and product 1 comes twice to
    // show that the repeat grants nothing.
    for (int id : {2, 3, 404, 1, 1}) game->OnCompleteBuyProduct(id);

    // Nothing pauses the engine before this read, so the purchase must have written the file
    // itself.
    const QPSerializationData saved = SavedFile();
    // Product 1 is marked although its invitation cannot be granted, because the rest of its
    // package was. The others are not marked and so stay open to another try.
    EXPECT_THAT(saved.DuplicatePurchase, ElementsAre(1));
    EXPECT_EQ(saved.UserInfo.Diamond, 10);
    EXPECT_EQ(saved.UserInfo.Life[0], 5);
    EXPECT_EQ(LinesStarting("OnCompleteBuyProduct. Failed").size(), 2u);
    EXPECT_TRUE(game->IsAnyShopItem(2, Enum_SalesType::HoldTap));
    EXPECT_FALSE(game->IsAnyShopItem(2, Enum_SalesType::Max));
    EXPECT_FALSE(game->IsAnyShopItem(3, Enum_SalesType::HoldTap));
}

TEST_F(GameManagerTest, RedAndYellowFriendsShareAPriceLadder) {
    const std::string friends = FriendRows({{.ID = 1000}, {.ID = 1100, .Cost = "Yellow;70"}});
    ASSERT_TRUE(TableDataManager::LoadTexts({{"FriendsInfo", friends}, {"FriendsCreateRedCostInfo", "0;10#1;20"}}));
    AddGarden();

    EXPECT_EQ(game->ReCalcFriendsCost(Resource::Red), 10);
    EXPECT_TRUE(game->TakeReward(Reward::Friend, 1100));
    // The friend bought with Yellow moves the Red price up a step as well, from the row for 0
    // friends to the row for 1.
    EXPECT_EQ(game->ReCalcFriendsCost(Resource::Red), 20);
    EXPECT_TRUE(game->TakeReward(Reward::Friend, 1000));
    // With two friends there is no row left, and the price becomes the largest double, so the end
    // of the ladder reads as out of reach and not as free.
    EXPECT_EQ(game->ReCalcFriendsCost(Resource::Red), std::numeric_limits<double>::max());
    EXPECT_EQ(
        game->ReCalcFriendsCost(Resource::Yellow, TableDataManager::GetValueOrNull<TableHeader_FriendsInfo>(1100)), 70);
}

TEST_F(GameManagerTest, AFriendStillWithTheStorkIsInTheSaveOfAPauseAndArrivesOnlyOnce) {
    ASSERT_TRUE(TableDataManager::LoadTexts({{"FriendsInfo", FriendRows({{.ID = 1000}})}}));
    AddGarden();
    std::function<void()> arrive;
    // The callback is kept instead of run, which leaves the friend on its way until the test calls
    // it.
    game->SendStork = [&](Vec3, std::function<void()> onArrival) { arrive = onArrival; };

    game->TakeReward(Reward::Friend, 1000);
    EXPECT_EQ(UnitCreator::UnitManager->GetFriendsCount(), 0);
    game->TakeReward(Reward::Friend, 1000);
    Engine::Pause();
    // Both friends are in the file although neither has landed, so a game closed now would not
    // lose them.
    EXPECT_EQ(SavedFile().unitState->UnitInfos.size(), 2u);
    Engine::Resume();
    // This one call has to end with exactly two friends. The save made in between may neither drop
    // one nor make one land twice.
    arrive();
    EXPECT_EQ(UnitCreator::UnitManager->GetFriendsCount(), 2);
}

TEST_F(GameManagerTest, SettingsSavedByAnotherVersionGoOnAsTheDefaultsAndAreSavedSo) {
    // 9 is no value of either enum, as a file from a different version might hold.
    save->UserInfo.GraphicsQuality = static_cast<Enum_GraphicsOption>(9);
    save->UserInfo.SelectCountryCode = static_cast<LocalLanguageManager::CountryCode>(9);
    // Set to something other than the default, so that US below can only come from the manager and
    // not be left over.
    LocalLanguageManager::SelectCode = LocalLanguageManager::CountryCode::KR;
    game->Owner().Destroy();
    // The old manager has to be gone before the next one starts on the same save record, which
    // sits on its own node. The handle to the old one may not be used from here on.
    RunFrames();
    Node::Create("Managers").Add<ZQGameManager>();
    Engine::Pause();
    EXPECT_EQ(GraphicsOption::SelectQuality, Enum_GraphicsOption::Medium);
    EXPECT_EQ(LocalLanguageManager::SelectCode, LocalLanguageManager::CountryCode::US);
    EXPECT_EQ(SavedFile().UserInfo.GraphicsQuality, Enum_GraphicsOption::Medium);
    EXPECT_EQ(SavedFile().UserInfo.SelectCountryCode, LocalLanguageManager::CountryCode::US);
}

TEST_F(GameManagerTest, TimeAwayLeavesOutTimePlayedAndCountsOnlyOnceEntered) {
    game->TrustedTime = [&] { return clock.TrueUtcNow(); };
    const auto goAway = [&](double seconds) {
        Engine::Pause();
        // Only the clock moves and no frame is run, as when the app sleeps.
        clock.Advance(seconds);
        Engine::Resume();
    };
    goAway(30);
    game->EntryMainGame();
    RunSeconds(50);
    goAway(600);
    // The 30 seconds before entry are left out, so the first line says 0, and the 50 seconds
    // played are not part of the 600.
    EXPECT_THAT(LinesStarting("Time away"), ElementsAre("Time away: 0 s", "Time away: 600 s"));
    EXPECT_NEAR(save->UserInfo.AccPlayTime, 50, 0.05);
}

TEST_F(GameManagerTest, AColdStartIsPaidOnceWhenTheTrustedTimeArrivesLate) {
    save->UserInfo.LastPlayServerTime = clock.TrueUtcNow().AddSeconds(-3600);
    game->EntryMainGame();
    // No source of trusted time is set yet. The hour away must be kept for later, neither paid
    // from the device's clock nor lost.
    RunSeconds(70);
    EXPECT_THAT(LinesStarting("Time away"), IsEmpty());

    game->TrustedTime = [&] { return clock.TrueUtcNow(); };
    ZQGameManager::OnOneMinute();
    // More than another minute passes, so a second payment would show up here. The 70 seconds
    // already played are not in the 3600 either.
    RunSeconds(70);
    EXPECT_THAT(LinesStarting("Time away"), ElementsAre("Time away: 3600 s"));
}

TEST_F(GameManagerTest, ATimeTheClockCheckRefusesIsNeverNotedAndTheAbsenceWaitsForOneItAccepts) {
    const DateTime lastPlayed = clock.TrueUtcNow().AddSeconds(-3600);
    save->UserInfo.LastPlayServerTime = lastPlayed;
    double serverError = -7200;
    // The error is captured by reference, so changing the variable later moves the trusted time at
    // once.
    game->TrustedTime = [&] { return clock.TrueUtcNow().AddSeconds(serverError); };
    game->EntryMainGame();
    RunSeconds(130);
    EXPECT_EQ(save->UserInfo.LastPlayServerTime, lastPlayed);
    EXPECT_THAT(LinesStarting("Time away"), IsEmpty());
    EXPECT_EQ(LinesStarting("The trusted time is").size(), 1u) << "asked once, and not again each minute";

    // Still more than a minute out, the other way; then near enough.
    serverError = 61;
    RunSeconds(70);
    EXPECT_EQ(save->UserInfo.LastPlayServerTime, lastPlayed);
    serverError = 59;
    // A single frame is enough once the time is within a minute, without waiting for the next full
    // minute.
    RunFrames();
    // The hour away and the 59 seconds that the trusted time is ahead, but none of the minutes played.
    EXPECT_THAT(LinesStarting("Time away"), ElementsAre("Time away: 3659 s"));
    EXPECT_EQ(save->UserInfo.LastPlayServerTime, clock.TrueUtcNow().AddSeconds(59));
}

TEST_F(GameManagerTest, ARestoreWritesTheCloudsRecordUntouchedAndRubbishChangesNothing) {
    game->IncreaseLife(Resource::Red, 7);
    game->RestoreFrom(AsBytes("rubbish"));
    EXPECT_FALSE(Scenes::IsLeaving(game->Owner()));
    EXPECT_EQ(save->UserInfo.Life[0], 7);
    // The 7 Red exist only in memory, so a 0 in the file shows that the failed restore saved
    // nothing.
    EXPECT_EQ(SavedFile().UserInfo.Life[0], 0);

    QPSerializationData cloud;
    cloud.skillState = SkillState{{{1, 3}}};
    game->RestoreFrom(*FileAccesser::GetSerializeData(cloud));
    // A pause normally saves the record in memory, which here still has the 7 Red. After a restore
    // it must not, or it would overwrite the cloud's record.
    Engine::Pause();
    EXPECT_TRUE(Scenes::IsLeaving(game->Owner()));
    EXPECT_EQ(SavedFile().skillState->infos, cloud.skillState->infos);
}

TEST_F(GameManagerTest, MilestonesGoOutTenAtATimeAndOnlyInTheReleaseGroup) {
    DesktopPlatform platform({.Folder = folder / "platform"});
    APIManager& facade = AddAsleep<APIManager>();
    facade.FirebaseAPI = facade.Owner().Add<GoogleFirebase>();
    Reachability::AcceptLoopback(true);
    game->EnterGame = NetworkManager::IsCheckServiceGroup = true;
    game->IncreaseLife(Resource::Red, 5e6);
    game->AddGem(2400);
    NetworkManager::ServiceGroupType = ServiceGroupString::QA;
    // A call in another group sends nothing and must not mark anything as sent either, since the
    // same milestones are all expected below.
    game->LogEventProperty();
    EXPECT_THAT(LinesStarting("LogEventProperty"), IsEmpty());

    NetworkManager::ServiceGroupType = ServiceGroupString::Release;
    game->LogEventProperty();
    EXPECT_THAT(LinesStarting("LogEventPropertyExpType"),
                ElementsAre("LogEventPropertyExpType.Red_1A", "LogEventPropertyExpType.Red_1B"));
    // Twelve gem milestones are due at 2400 gems. Ten go out now and two with the next call, while
    // the two Red ones do not use up any of those ten places.
    EXPECT_EQ(LinesStarting("LogEventPropertyGemType").size(), 10u);
    // Cleared so that the second batch is seen alone, and a milestone sent twice would stand out.
    log.clear();
    game->LogEventProperty();
    EXPECT_THAT(LinesStarting("LogEventProperty"),
                ElementsAre("LogEventPropertyGemType.Gem_1500", "LogEventPropertyGemType.Gem_2000"));
}

} // namespace
