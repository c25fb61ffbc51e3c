/*
 * Exercises the popups over a bare screen layer: dialogs, toasts, the busy indicator, the offline
 * reward and the coupon. Requests go in through the shared popups object, simulated time or a tap
 * moves them on, and the tests read the texts on screen and the answers gathered by callbacks.
 * Several requests are made at once on purpose, since order and waiting are what matter. Texts and
 * the chosen language are global.
 */
#include <gmock/gmock.h>

#include "data/text/LocalLanguageManager.h"
#include "engine/core/Format.h"
#include "ui/main/ScreenLayerTest.h"
#include "ui/main/popups/CouponPopup.h"
#include "ui/main/popups/PopupCommon.h"
#include "ui/main/popups/PopupPanels.h"

using testing::ElementsAre;

TEST_F(ScreenLayerTest, DialogsTakeTurnsAndADismissalAnswersByTheirKind) {
    using enum Enum_PopUpReactionType;
    std::vector<Enum_PopUpReactionType> answers;
    const auto note = [&](auto answer) { answers.push_back(answer); };
    // The answer to the first dialog asks for a third while the second is waiting. The newcomer
    // must queue behind it, not jump ahead.
    popups->ShowPopup("First", "", "Yes", "No", [&](auto answer) {
        note(answer);
        popups->ShowPopup("Third", "", "Yes", "No", note);
    });
    popups->ShowPopup("Second", "a\nb\nc", "Fine", note);
    RunSeconds(0.3);

    // Dismissing a question with two buttons answers Max, which is neither yes nor no. A dialog
    // with one button answers OK when a tap beside it closes it.
    Back();
    EXPECT_TRUE(Reads("Second"));
    EXPECT_FALSE(IsShown("YesButton"));
    EXPECT_EQ(popups->UI_PopupCommon->Dialog->Height(), 600);
    Tap(Vec2(0.02f, 0.5f));
    EXPECT_TRUE(Reads("Third"));
    Tap("NoButton");
    EXPECT_THAT(answers, ElementsAre(Max, OK, NO));
    EXPECT_FALSE(IsShown("Dialog"));
}

TEST_F(ScreenLayerTest, ToastsWaitForThePlainViewAndThenComeInOrder) {
    // The idle view would hide after a few seconds and hold the toasts back, so its wait is put
    // out of reach.
    screen->AutoHideWaitTime = 100;
    game->EnterGame = true;
    popups->ShowToast("One");
    popups->ShowToast("Two", true);
    RunSeconds(1);
    EXPECT_FALSE(Reads("One") || Reads("Two")) << "attendance has not had its turn";

    menu->IsCheckAttendance = true;
    RunSeconds(1);
    EXPECT_TRUE(Reads("One"));
    // An urgent toast replaces the one on screen at once. Two was also marked urgent, but it came
    // before toasts were allowed and still waits its turn.
    popups->ShowToast("Urgent", true);
    EXPECT_TRUE(Reads("Urgent"));

    screen->SetUIMode(eUIMode::ScreenCapture);
    RunFrames(2);
    EXPECT_FALSE(Reads("Urgent"));
    // Ten seconds in another mode must not use up the waiting toast; it comes only after the plain
    // view is back.
    RunSeconds(10);
    screen->SetUIMode(eUIMode::Clicker);
    RunSeconds(1);
    EXPECT_TRUE(Reads("Two"));
    RunSeconds(3);
    EXPECT_FALSE(IsShown("Toast"));
}

TEST_F(ScreenLayerTest, AToastSpeaksTheLanguageOfTheMomentItIsShown) {
    using Language = LocalLanguageManager;
    // Rows are parted by # and columns by semicolons: the key, then Korean, then English.
    TableDataManager::LoadTexts({{"LanguagePack", "toast_hello;안녕;Hello;;;;;;#toast_grade;{0}단계;Grade {0};;;;;;"}});
    screen->AutoHideWaitTime = 100;
    game->EnterGame = true;
    menu->IsCheckAttendance = true;
    const auto text = [](std::string_view key) { return Language::GetLocalString(key); };
    // The toast is given as a function, not as finished text, so it can be made again when the
    // language changes.
    popups->ShowToast([&] { return text("toast_hello"); });
    popups->ShowToast([&] { return Format(text("toast_grade"), 7); });
    RunSeconds(1);
    EXPECT_TRUE(Reads("Hello"));

    // The one on screen changes with the settings, and the one that waited is made in the language of its turn.
    Language::SelectCode = Language::CountryCode::KR;
    RunFrames(2);
    EXPECT_TRUE(Reads("안녕"));
    RunSeconds(4);
    EXPECT_TRUE(Reads("7단계"));
    Language::SelectCode = Language::CountryCode::US;
}

TEST_F(ScreenLayerTest, TheBusyIndicatorBlocksTouchesAndTheBackKeyUntilItTimesOut) {
    popups->ShowPopup("Title", "", "Fine");
    popups->PlayProgressIndicator(true);
    // One second before the limit the keys are still blocked; the two seconds below carry it one
    // second past.
    RunSeconds(popups->ProgressTimeoutSeconds - 1);
    Back();
    Tap("OkButton");
    EXPECT_TRUE(IsShown("Dialog"));

    RunSeconds(2);
    Back();
    EXPECT_FALSE(IsShown("Dialog"));
}

TEST_F(ScreenLayerTest, ThePanelPopupsCloseEachByItself) {
    std::vector<double> paid;
    const auto offer = [&](double amount) {
        popups->ShowOfflineReward(Enum_UserPropertyType::Red, amount, [&](double taken) { paid.push_back(taken); });
        RunSeconds(0.3);
    };
    popups->ShowCoupon(true);
    offer(10);
    // The second offer comes while the first is open and is dropped: only 10 is ever paid.
    offer(20);
    popups->ShowCoupon(false);
    EXPECT_FALSE(IsShown("Coupon"));

    popups->ShowCoupon(true);
    Tap("BoostButton"); // No video is ready.
    Tap("TakeButton");
    EXPECT_THAT(paid, ElementsAre(10));
    EXPECT_FALSE(IsShown("OfflineReward"));
    Back();
    EXPECT_FALSE(IsShown("Coupon"));
}

TEST_F(ScreenLayerTest, TheCouponNamesTheGemsThatItPaysWhateverAPatchSays) {
    // Fractions are cut off, negative values become 0 and huge ones stop at the largest int.
    for (const auto& [value, shown] : {std::pair{"100", "Your gift: 100 Gems"},
                                       {"2.5", "Your gift: 2 Gems"},
                                       {"-1e308", "Your gift: 0 Gems"},
                                       {"1e308", "Your gift: 2147483647 Gems"}}) {
        TableDataManager::LoadTexts({{"LanguagePack", "coupon_reward;;Your gift: {0} Gems;;;;;;"},
                                     {"CommonConfig", Format("CouponRewardValue;{0}#", value)}});
        popups->ShowCoupon(true);
        RunFrames();
        EXPECT_TRUE(Reads(shown)) << value;
        popups->ShowCoupon(false);
    }
}

TEST_F(ScreenLayerTest, EachCouponErrorDoublesTheWaitUntilThePopupIsOpenedAgain) {
    CouponPopup& coupon = *popups->UI_PopupPanel->couponDlg;
    // Counts the tenths of a second until the button is bright again. The limit of 100 ends the
    // loop after 10 seconds if it never is.
    const auto waitAfterError = [&] {
        coupon.input->SetValue("TWELVELETTER");
        popups->SetCouponError("Coupon_Used");
        int tenths = 0;
        for (RunFrames(); coupon.button->Alpha < 1 && tenths < 100; ++tenths) RunSeconds(0.1);
        return tenths / 10.0;
    };
    popups->ShowCoupon(true);
    // Eleven letters, but twelve bytes in UTF-8 because of the accent. The button stays dim, so
    // letters are what count.
    coupon.input->SetValue("ELEVENÉLEVE");
    RunFrames(2);
    EXPECT_EQ(coupon.button->Alpha, 0.5f);
    EXPECT_NEAR(waitAfterError(), 1, 0.15);
    EXPECT_NEAR(waitAfterError(), 2, 0.15);
    EXPECT_TRUE(Reads("coupon_used"));

    popups->ShowCoupon(false);
    popups->ShowCoupon(true);
    EXPECT_FALSE(Reads("coupon_used"));
    // Reopening clears the error and the doubling, so the wait is 1 second again and not 4.
    EXPECT_NEAR(waitAfterError(), 1, 0.15);
}
