/*
 * Plays through sign-in, achievements, cloud saves, rewarded videos, analytics, support mail and
 * the native bridge against local servers. SetUp starts the servers; a test then launches the
 * game, makes a request through Facade or NativePlugin, runs frames until a screen is up, and
 * answers it. Results are read from the next screen, the save, the log or files on the device.
 * Several tests launch twice, to tell what is remembered from what is asked afresh.
 */
#include "services/ServicesTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FacadeTest : public ServicesTest {
protected:
    void SetUp() override { StartServers(); }

    // Gives a readable text when no screen is up, so a failed comparison shows that instead of
    // dereferencing null.
    std::string Message() { return Screen() ? Screen()->Message.Text : "(no screen)"; }
    void LoadCloud() {
        Facade().LoadCloud([](const Bytes& bytes) { UserSerializationData::Instance->DataLoad(bytes); });
        Run(0.2);
    }
    void SaveCloud() {
        Facade().SaveCloud(Save());
        Run(0.2);
    }
};

TEST_F(FacadeTest, APlayerIsAskedToSignInOnceAndTheAnswerIsRemembered) {
    Launch();
    Answer(ScreenRequest::DISMISSED);
    Launch();
    EXPECT_FALSE(Screen());
    Facade().UnlockAchievement("first_friend", [](bool) { ADD_FAILURE() << "reported while signed out"; });

    // Asking for the achievements brings the sign-in back despite the earlier refusal. The rows
    // then show 0, so the unlock made while signed out was not kept for later.
    Facade().ShowAchievementsUI();
    Run(0.1);
    Answer(0);
    EXPECT_THAT(Screen()->Rows, testing::Each(testing::Field(&ScreenRow::Progress, 0)));
    Launch();
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(Platform::IsSignedIn());
}

TEST_F(FacadeTest, EveryConfiguredAchievementCanBeEarnedAndIsKept) {
    LaunchGarden(true);
    const AchievementIDs ids;
    for (const std::string& id : {ids.FirstTreeLevelUp, ids.FirstFlowerLevelUp, ids.FirstFriend, ids.FirstVideo}) {
        Facade().UnlockAchievement(id);
    }
    for (const std::string& id : ids.Skills) Facade().UnlockAchievement(id);
    for (const std::string& id : {ids.FlowerLevelUps, ids.Friends, ids.Videos, ids.Taps, ids.PlayTimeShort,
                                  ids.PlayTimeLong, ids.TreeLevel, ids.Attendance}) {
        // The largest int must end as a progress of exactly 1, and the lower "at least 1" that
        // follows must not reduce it.
        Facade().IncrementAchievement(id, std::numeric_limits<int>::max());
        Facade().SetStepsAtLeastAchievement(id, 1);
    }
    Launch();
    Facade().ShowAchievementsUI();
    Run(0.1);
    EXPECT_THAT(Screen()->Rows, testing::Each(testing::Field(&ScreenRow::Progress, 1)));
}

TEST_F(FacadeTest, TheCloudAsksBeforeItReplacesAnythingAndARestoredAccountLogsInAnew) {
    LaunchGarden(true);
    LoadCloud();
    EXPECT_EQ(Message(), "cloud_load_empty");
    Answer(0);

    Save().UserInfo.Diamond = 7;
    SaveCloud();
    EXPECT_EQ(Message(), "cloud_save_success");
    Answer(0);
    Save().UserInfo.Diamond = 8;
    // Both numbers change on this side only, so the cloud still holds 7 diamonds when the question
    // comes up.
    Save().UserAccountInfo.AccountID = NetworkManager::AccountID = 42;
    SaveCloud();
    EXPECT_THAT(Message(), HasSubstr("cloud_save_question_msg03/05/2026 12:00:"));
    // Declines to overwrite. The restore further down proves it by bringing back 7, not 8.
    Answer(1);
    LoadCloud();
    // Dismissing the question counts as a refusal: no further screen, and the 8 diamonds stay.
    Answer(ScreenRequest::DISMISSED);
    EXPECT_FALSE(Screen());
    EXPECT_EQ(Save().UserInfo.Diamond, 8);

    LoadCloud();
    Answer(0);
    EXPECT_EQ(Message(), "cloud_load_success");
    Answer(0);
    EXPECT_EQ(Save().UserInfo.Diamond, 7);
    // The 42 set above must not survive the restore, or the game would go on with the replaced
    // save's account.
    EXPECT_EQ(NetworkManager::AccountID, 0);

    Write("device/saved-game.bin", "rubbish");
    Facade().LoadCloud([](const Bytes&) { ADD_FAILURE() << "restored rubbish"; });
    Run(0.2);
    // The question still comes first for an unreadable copy. The error follows the consent, and
    // the restoring callback never runs.
    Answer(0);
    EXPECT_EQ(Message(), "Status=BadInputError");
    Answer(0);
}

TEST_F(FacadeTest, OnlyAVideoWatchedToItsEndPaysAndNotWhilePaused) {
    Launch();
    EXPECT_EQ(Facade().LoadRewardAd(AdUnitType::OfflineBoost), AdStatus::None) << "before the service group";
    LaunchGarden();
    EXPECT_EQ(Facade().LoadRewardAd(AdUnitType::OfflineBoost), AdStatus::Loaded);
    EXPECT_EQ(Facade().LoadRewardAd(AdUnitType::Max), AdStatus::None);

    int paid = 0;
    // Ending 0 closes the video early and pays nothing, so paid is still 0 when the second round
    // checks it during the pause. PLAYED_OUT then pays 1 once the pause ends.
    for (const int ending : {0, ScreenRequest::PLAYED_OUT}) {
        EXPECT_TRUE(Facade().ShowRewardAds(AdUnitType::ShopFreeGem, [&] { ++paid; }));
        // Refused while the first video is pending. Had it been accepted and paid, the 10 would
        // stand out in the total.
        EXPECT_FALSE(Facade().ShowRewardAds(AdUnitType::ShopFreeGem, [&] { paid += 10; }));
        Run(0.1);
        ZQGameManager::Instance->AppPause = true;
        Answer(ending);
        EXPECT_EQ(paid, 0);
        ZQGameManager::Instance->AppPause = false;
        Run(0.1);
    }
    EXPECT_EQ(paid, 1);
}

TEST_F(FacadeTest, OnlyTheReleaseGroupSendsAnalytics) {
    for (const std::string group : {"Review", "Release"}) {
        StartServers(R"({"serviceGroup": ")" + group + "\"}");
        LaunchGarden();
        Facade().LogEvent("UnlockPlant", "ID", "101");
    }
    // The expression must match the whole file. A line from the Review round would come first and
    // fail on its group, and a second Release line would fail at its opening brace.
    EXPECT_THAT(Read("device/analytics.jsonl"),
                testing::MatchesRegex(R"(\{"event":"UnlockPlant","parameters":\{"ID":"101"\},)"
                                      R"("properties":\{"ServiceGroup":"Release"\}[^{]*)"));
}

TEST_F(FacadeTest, TheSupportMailIsOneEscapedLink) {
    Launch();
    Facade().ContactMailSend();
    // Spaces must arrive as %20 and line breaks as %0D%0A; a raw space, plus or ampersand in the
    // body breaks the match.
    EXPECT_THAT(log.back(), testing::MatchesRegex("Opening mailto:[^?]+\\?subject=%EB%B2%84[%0-9A-F]+&body=%0D%0A"
                                                  "[^ +&]+%200.0.7%200%200%20%7C%200%0D%0A________%0D%0A"));
}

TEST_F(FacadeTest, TheBridgeAnswersEachDialogOnceAndSurvivesMalformedMessages) {
    Launch();
    NativePlugin& bridge = *NativePlugin::Instance;
    std::vector<std::string> answers;
    for (const char* ending : {":answer:Yes", ":answer:", "", ":answer:a:answer:b"}) {
        bridge.ShowAlertDialogOK("", "", "Yes", [&](const std::string& caption) { answers.push_back(caption); });
        // Taking the first key works because an answered dialog leaves the map, so the one just
        // shown is the sole entry.
        const std::string key = bridge.Callbacks.begin()->first;
        // The second delivery finds no callback: four endings sent twice give four answers. An
        // ending with no separator, or with two of them, is answered with an empty caption.
        for (int time = 0; time < 2; ++time) bridge.Receive("OnCallbackAlertDialog", key + ending);
    }
    EXPECT_THAT(answers, ElementsAre("Yes", "", "", ""));

    // The lengths show that empty pieces are not counted: a bare ":answer:" gives 0, and
    // "receipt:RECEIPT_DATA:" gives 1 rather than 2.
    for (const auto& [message, payload, complaint] : std::vector<std::array<std::string, 3>>{
             {"OnCallbackAlertDialog", ":answer:", "Failed to split answer. Length:0"},
             {"OnProcessPurchase", "receipt:RECEIPT_DATA:", "Failed to split ReceiptData. Length:1"},
             {"OnResponseProductPrice", "a:PRODUCT_DATA:b:PRODUCT_DATA:c", "Failed to split ProductData. Length:3"},
             {"OnLocationInEEA", "perhaps", "No boolean"},
         }) {
        bridge.Receive(message, payload);
        EXPECT_THAT(log.back(), HasSubstr(complaint));
    }
    bridge.Receive("OnLocationInEEA", "tRUE");
    EXPECT_EQ(Save().UserAccountInfo.InEEA, 1);
}

TEST_F(FacadeTest, SharingAndPermissionsAreAnsweredBetweenFrames) {
    LaunchGarden();
    NativePlugin& bridge = *NativePlugin::Instance;
    bridge.GetInstalledShareApps(std::vector<std::string>{"some.app"});
    // The query has been started but not answered yet; its result is there after some frames.
    EXPECT_FALSE(bridge.GetInstalledShareApps("some.app"));
    Run(0.1);
    EXPECT_TRUE(bridge.GetInstalledShareApps("some.app"));

    bridge.ShareImage(folder / "missing.png", "some.app");
    EXPECT_THAT(log.back(), testing::StartsWith("NativePlugin.ShareImage. "));
    Write("photo.png", "pixels");
    bridge.ShareImage(folder / "photo.png", "some.app");
    // The gallery copy exists before another frame runs, while the share screen needs the frames
    // below.
    EXPECT_EQ(Read(Time::LocalNow().ToString("gallery/Shared/yyMMdd_HHmmss.png")), "pixels");
    Run(0.1);
    Answer(1);

    constexpr auto STORAGE = NativePlugin::NativePermission::ExternalStorageWrite;
    // Refusal comes first, so the second round also shows that a refused permission can be asked
    // for again.
    for (const bool allow : {false, true}) {
        bridge.RequestPermission(STORAGE);
        Run(0.1);
        Answer(allow ? 0 : 1);
        EXPECT_EQ(bridge.HasPermission(STORAGE), allow);
    }
    // Nothing requested this value, yet it must be reported as held.
    EXPECT_TRUE(bridge.HasPermission(static_cast<NativePlugin::NativePermission>(-1)));
}

} // namespace
