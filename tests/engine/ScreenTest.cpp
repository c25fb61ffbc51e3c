/*
 * Checks how a window of any shape is divided into a picture and the borders around it, and how
 * touches and sizes follow from that. The picture's shape is kept between 4:3 and 19.5:9, and the
 * three tests look at its place, at the size rendered for it and at the pointer inside it. All of
 * them change the global window size, which the fixture puts back at the end.
 */
#include "engine/EngineTest.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace {

class ScreenTest : public EngineTest {
protected:
    // Both values are global and one test changes the resolution as well, so both are reset.
    ~ScreenTest() override {
        Screen::SetWindowSize(1280, 720);
        Screen::SetResolution(1280, 720);
    }
};

TEST_F(ScreenTest, ThePictureIsTheLargestOfTheLaidOutShapesInTheWindowsMiddle) {
    // Each case is a window, then the picture's lower left corner and size. 720 x 720 is too tall,
    // so the height becomes 720 x 3/4 = 540 with 90 left on either side. 2560 x 720 is too wide,
    // so the width becomes 720 x 19.5/9 = 1560 with 500 on either side.
    const std::pair<glm::ivec2, PixelRect> cases[] = {
        {{1280, 720}, {{0, 0}, {1280, 720}}},    {{1024, 768}, {{0, 0}, {1024, 768}}},
        {{2340, 1080}, {{0, 0}, {2340, 1080}}},  {{720, 720}, {{0, 90}, {720, 540}}},
        {{1080, 2340}, {{0, 765}, {1080, 810}}}, {{2560, 720}, {{500, 0}, {1560, 720}}},
    };
    for (const auto& [window, picture] : cases) {
        Screen::SetWindowSize(window.x, window.y);
        EXPECT_EQ(Screen::Picture(), picture) << window.x << "x" << window.y;
        // The picture's top left is where the border above it and the one to its left end.
        const Vec2 corner = Vec2(picture.Min.x, window.y - picture.Min.y - picture.Size.y) / Vec2(window);
        EXPECT_TRUE(IsNear(Vec3(Screen::PictureToWindow(Vec2(0)), 0), Vec3(corner, 0), 1e-6f));
        EXPECT_TRUE(IsNear(Vec3(Screen::WindowToPicture(corner), 0), Vec3(0), 1e-6f));
        EXPECT_TRUE(IsNear(Vec3(Screen::PictureToWindow(Screen::WindowToPicture({0.3f, 0.8f})), 0), {0.3f, 0.8f, 0}));
    }
}

TEST_F(ScreenTest, TheRenderSizeAndTheAspectFollowThePictureThroughAResize) {
    Screen::SetResolution(640, 360);
    Screen::SetWindowSize(720, 720);
    // The resolution is half of 1280 x 720 and that half is kept: the picture of 720 x 540 renders
    // at 360 x 270, the later one of 1560 x 720 at 780 x 360.
    EXPECT_EQ(Screen::Size(), Vec2(360, 270));
    EXPECT_FLOAT_EQ(Screen::Aspect(), 4.0f / 3);
    Screen::SetWindowSize(2560, 720);
    EXPECT_EQ(Screen::Size(), Vec2(780, 360));
    EXPECT_FLOAT_EQ(Screen::Aspect(), 19.5f / 9);
}

TEST_F(ScreenTest, TheBorderTakesNoTouchAndAFingerThatLeavesThePictureStaysAtItsEdge) {
    Screen::SetWindowSize(720, 720); // The picture is 720 x 540, between borders of 90 above and below.
    // 0.05 of 720 is 36 pixels from the top, inside the border of 90. Neither the touch nor the
    // wheel turned there may arrive.
    Input::Feed::Press(1, {0.5f, 0.05f});
    Input::Feed::Release(1, {0.5f, 0.05f});
    Input::Feed::TurnWheel(2);
    RunFrames(2);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::Wheel(), 0);

    Input::Feed::Press(1, {0.25f, 0.25f});
    RunFrames();
    ASSERT_TRUE(Input::PointerPressed());
    // 180 pixels from the window's top are 90 below the picture's, and 540 - 90 = 450 from its
    // bottom.
    EXPECT_EQ(Input::PointerPosition(), Vec2(180, 450));
    Input::Feed::TurnWheel(2);
    Input::Feed::Move(1, {1.2f, 0.99f});
    RunFrames();
    // A touch that began in the picture goes on outside it, held to the nearest edge: the right
    // one at 720 and the bottom one at 0.
    EXPECT_EQ(Input::PointerPosition(), Vec2(720, 0));
    EXPECT_EQ(Input::Wheel(), 2);
    // Lifted in the lower border, it still ends as a release, at the edge.
    Input::Feed::Release(1, {0.5f, 0.95f});
    RunFrames();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(360, 0));
}

} // namespace
