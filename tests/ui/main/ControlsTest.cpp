/*
 * Runs the small interface controls on a bare screen layer, one control to a test. Each test
 * builds its own element under the detail layer, starts the control, lets simulated seconds pass
 * and then reads alpha, position or scale. The last test works without a panel: it sets the window
 * size and checks the scale and offset that turn pixels into interface units.
 */
#include "engine/input/Screen.h"
#include "ui/main/ScreenLayerTest.h"
#include "ui/main/UIPosConverter.h"
#include "ui/main/UIScreen.h"
#include "ui/main/controls/UI_FadeInOut.h"
#include "ui/main/controls/UI_FadeOutAlpha.h"
#include "ui/main/controls/UI_Slide2D.h"
#include "ui/main/controls/ZQUI_Folding.h"

TEST_F(ScreenLayerTest, AFadeCallsBackOnceUnlessAnotherReplacesIt) {
    const Element panel = Kit::Group(*detail, "Panel");
    auto& fader = panel.Add<UI_FadeInOut>();
    int calls = 0;
    fader.DoFadeOut(0.2f, [&] { ++calls; });
    RunSeconds(0.1);
    // The fade-in replaces a fade-out that is half done, whose callback is then dropped; the count
    // is still 0 further down.
    fader.DoFadeIn(0.2f);
    RunSeconds(1);
    EXPECT_EQ(panel.Get<Widget>().Alpha, 1);

    // A duration of 0 does not mean at once: the callback is still due after 0.9 seconds and has
    // come by 1.9.
    fader.DoFadeOut(0, [&] { ++calls; });
    RunSeconds(0.9);
    EXPECT_EQ(calls, 0);
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(panel.Get<Widget>().Alpha, 0);
}

TEST_F(ScreenLayerTest, AnIdlePanelFadesAndAPressBringsItBack) {
    const Element panel = Kit::Group(*detail, "Panel");
    panel.Add<UI_FadeOutAlpha>();
    RunSeconds(4.5);
    EXPECT_EQ(panel.Get<Widget>().Alpha, 0);
    Tap(MIDDLE);
    RunSeconds(0.6);
    EXPECT_EQ(panel.Get<Widget>().Alpha, 1);
}

TEST_F(ScreenLayerTest, ASlideGoesOutAndBackAndOutAgain) {
    Screen::SetWindowSize(1920, 1080);
    RunFrames();
    const Element base = Kit::Image(*detail, At::TopLeft(0, 0, 100, 100), "shape_solid");
    const Element sprite = Kit::Image(*detail, At::TopLeft(0, 0, 100, 100), "shape_solid").Hidden();
    auto& slide = sprite.Add<UI_Slide2D>();
    slide.baseObject = base;
    slide.horizontalType = UI_Slide2D::HorizontalAnchors::Center;
    slide.verticalAnchorsValue = -40;
    // The third pass proves that a slide which has come back, scaled to 0 and inactive, can go out
    // again.
    for (const bool isOut : {true, false, true}) {
        slide.ChangeMode();
        RunSeconds(0.6);
        EXPECT_EQ(sprite->LocalPosition(), isOut ? Vec3(50, 450, 0) : base->LocalPosition());
        EXPECT_EQ(sprite->LocalScale().x, isOut ? 1 : 0);
        EXPECT_EQ(sprite->IsActive(), isOut);
    }
}

TEST_F(ScreenLayerTest, ADrawerStartsFoldedAndOpensTheShopMode) {
    const Element panel = Kit::Group(*detail, "Drawer", At::Size(200, 100)).Hidden();
    auto& drawer = panel.Add<ZQUI_Folding>();
    drawer.Anchor = panel;
    drawer.SlideValue = 300;
    drawer.ChangeUIMode(eUIMode::Clicker);
    EXPECT_EQ(panel->LocalPosition().x, -300);
    drawer.OnClick();
    EXPECT_EQ(panel->LocalPosition().x, 0);
    EXPECT_EQ(screen->NowMode, eUIMode::Shop);
}

TEST_F(ScreenLayerTest, PixelsBecomeReferenceUnitsAtTheChosenResolution) {
    Screen::SetWindowSize(1600, 900);
    UIScreen::NowWidth = 0;
    Node::Create("Root").Add<UIScreen>().SetLowResolution(true);
    EXPECT_EQ(Screen::Size(), Vec2(960, 540));
    EXPECT_EQ(Screen::WindowSize(), glm::ivec2(1600, 900)) << "a full-screen request leaves the window alone";
    EXPECT_EQ(UIScreen::RateScaleHeightReverse, 2);

    UIPosConverter::Initialize();
    // Pixels are doubled and then measured from the centre of 1920 by 1080: 720 * 2 - 960 = 480
    // and 270 * 2 - 540 = 0.
    EXPECT_EQ(UIPosConverter::MousePosToUILocalPos(0, 0), Vec2(-960, -540));
    EXPECT_EQ(UIPosConverter::MousePosToUILocalPos(720, 270), Vec2(480, 0));
}
