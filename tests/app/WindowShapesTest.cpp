// The whole game in windows of shapes it is not laid out for: it shows a picture of the nearest shape it is, with a
// border, and every touch lands where the player sees it.

#include "app/ScriptedRunTest.h"
#include "engine/render/Image.h"

namespace {

class WindowShapesTest : public ScriptedRunTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    /// The brightest channel along a line of the picture, from `from` in steps of `step`.
    static int Brightest(const Image& picture, glm::ivec2 from, glm::ivec2 step) {
        int brightest = 0;
        for (glm::ivec2 at = from; at.x < picture.Width && at.y < picture.Height; at += step) {
            const uint8_t* pixel = &picture.Pixels[(at.y * picture.Width + at.x) * 4];
            brightest = std::max({brightest, int{pixel[0]}, int{pixel[1]}, int{pixel[2]}});
        }
        return brightest;
    }
};

TEST_P(WindowShapesTest, ANewPlayerClaimsTheFirstGiftAndReachesEveryScreen) {
    const auto [width, height] = GetParam();
    options.Size = {width, height};
    const std::filesystem::path shot = folder / "garden.png";
    EXPECT_TRUE(
        Play("include skip-tutorial.play\n"
             "expect wallet.Gem == 20\n"
             "include steps/open-every-screen.play\n"
             "expect errors == 0\n"
             "shot " +
             shot.string()));

    // The border lies along the window's longer side, and the garden fills the middle.
    const std::optional<Image> picture = Image::Load(shot);
    ASSERT_TRUE(picture);
    const bool isWide = width > 2 * height;
    const glm::ivec2 along = isWide ? glm::ivec2(0, 1) : glm::ivec2(1, 0);
    const glm::ivec2 farEdge = isWide ? glm::ivec2(width - 1, 0) : glm::ivec2(0, height - 1);
    EXPECT_LT(Brightest(*picture, {0, 0}, along), 40);
    EXPECT_LT(Brightest(*picture, farEdge, along), 40);
    EXPECT_GT(Brightest(*picture, glm::ivec2(width, height) / 2 * (glm::ivec2(1) - along), along), 150);
}

using WindowResizeTest = ScriptedRunTest;

TEST_F(WindowResizeTest, EveryScreenStaysWithinReachWhileThePlayerReshapesTheWindow) {
    EXPECT_TRUE(
        Play("include skip-tutorial.play\n"
             "window 720x720\n"
             "include steps/open-every-screen.play\n"
             "window 1080x2340\n"
             "include steps/open-every-screen.play\n"
             "window 2560x720\n"
             "include steps/open-every-screen.play\n"
             "expect errors == 0"));
}

// A square, a tall phone's shape and a double-wide monitor.
INSTANTIATE_TEST_SUITE_P(Windows, WindowShapesTest,
                         testing::Values(std::pair(720, 720), std::pair(1080, 2340), std::pair(2560, 720)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.first, size.param.second); });

} // namespace
