// The whole game over a save that cannot be read.

#include "app/ScriptedRunTest.h"

namespace {

using DamagedSaveTest = ScriptedRunTest;

// An unreadable save must hold the first start at the title until the dialog is confirmed. The
// running tutorial then shows that a new garden was begun, and the next start no longer has a
// dialog.
TEST_F(DamagedSaveTest, TheTitleTellsOnceWhereTheUnreadableGardenWasKept) {
    ASSERT_TRUE(Play("include skip-tutorial.play"));
    Write("QPSData.bin", "not a garden");
    EXPECT_TRUE(Play(R"(
        include steps/agree.play
        until "QPSData.bin.unreadable-1"
        expect scene == TitleScene
        expect not TouchToStart
        tap Dialog/OkButton
        until TouchToStart
        tap TitleScreen until scene == MainScene
        expect tutorial != Max
        restart
        until TouchToStart
        expect not Dialog
    )"));
    EXPECT_EQ(Read("QPSData.bin.unreadable-1"), "not a garden");
}

TEST_F(DamagedSaveTest, TheTitleTellsAtEveryStartUntilTheNewGardenIsEntered) {
    ASSERT_TRUE(Play("include skip-tutorial.play"));
    Write("QPSData.bin", "not a garden");
    // The notice has to come back after a restart with the dialog still open, and also after OK if
    // the garden was not entered. Reaching MainScene is what ends it.
    EXPECT_TRUE(Play(R"(
        until AgreeButton
        restart
        include steps/agree.play
        until "QPSData.bin.unreadable-1"
        restart
        until "QPSData.bin.unreadable-1"
        tap Dialog/OkButton
        until TouchToStart
        restart
        until "QPSData.bin.unreadable-1"
        tap Dialog/OkButton
        until TouchToStart
        tap TitleScreen until scene == MainScene
        restart
        until TouchToStart
        expect not Dialog
    )"));
    // Several starts later the first kept copy still holds the same bytes, so no start wrote over
    // it.
    EXPECT_EQ(Read("QPSData.bin.unreadable-1"), "not a garden");
}

} // namespace
