// Photo mode inside the whole game, saving to the desktop's gallery folder.

#include <numeric>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "flow/input/ZQUserInput.h"
#include "services/photo/ScreenCapture.h"
#include "ui/WholeGameTest.h"
#include "ui/lists/rows/UI_GameLog.h"
#include "world/units/IGSkyvine.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// A part of a picture, in fractions of its size from the top left.
struct Region {
    // Braced initialisers fill these in order. `y` counts from the top, so `Top` must be smaller
    // than `Bottom`, or the region holds no pixels.
    float Left, Top, Right, Bottom;
};

/// Where the exit button stands, and where the banner goes.
constexpr Region CLOSE{0.9f, 0.05f, 0.98f, 0.15f};
constexpr Region BANNER{0.8f, 0.85f, 0.98f, 0.97f};

/// The brightness of each row, top first.
std::vector<double> RowLevels(const Image& picture) {
    std::vector<double> levels;
    for (int y = 0; y < picture.Height; ++y) {
        const auto row = picture.Pixels.begin() + y * picture.Width * 4;
        // The fourth byte of a pixel is summed with its colours, so a row of opaque white gives 4
        // * 255 = 1020. Starting from 0.0 keeps the division fractional, where an integer sum
        // would lose small differences between rows.
        levels.push_back(std::accumulate(row, row + picture.Width * 4, 0.0) / picture.Width);
    }
    return levels;
}

// Sums the row-by-row distances. `other` needs at least as many rows as `one`, whose length sets
// the loop.
double Difference(const std::vector<double>& one, const std::vector<double>& other) {
    double sum = 0;
    for (size_t i = 0; i < one.size(); ++i) sum += std::abs(one[i] - other[i]);
    return sum;
}

// The near edges are rounded down and the far edges are left out. On a width of 10, a region from
// 0.25 to 0.5 covers columns 2, 3 and 4.
int CountPixels(const Image& picture, Region region, bool (*matches)(int red, int green, int blue)) {
    int count = 0;
    for (int y = static_cast<int>(region.Top * picture.Height); y < region.Bottom * picture.Height; ++y) {
        for (int x = static_cast<int>(region.Left * picture.Width); x < region.Right * picture.Width; ++x) {
            // Rows follow each other without padding, four bytes to a pixel with red first. The
            // fourth byte plays no part in the match.
            const uint8_t* pixel = &picture.Pixels[(y * picture.Width + x) * 4];
            count += matches(pixel[0], pixel[1], pixel[2]);
        }
    }
    return count;
}

bool IsRed(int red, int green, int blue) {
    return red > 200 && green < 120 && blue < 120;
}
bool IsWhite(int red, int green, int blue) {
    // The darkest channel decides, so a bright but tinted pixel such as 255, 255, 200 does not
    // count.
    return std::min({red, green, blue}) > 235;
}

// Each test starts in photo mode with the shutter already pressed, so a script can go straight to
// saving or sharing.
class PhotoTest : public WholeGameTest {
protected:
    std::vector<std::string> LinesStarting(std::string_view start) const {
        std::vector<std::string> lines;
        std::ranges::copy_if(log, std::back_inserter(lines), [&](auto& line) { return line.starts_with(start); });
        return lines;
    }

    void SetUp() override {
        // A fatal failure only leaves the function it happens in, so without this wrapper the
        // script would be played on a game that did not start.
        ASSERT_NO_FATAL_FAILURE(WholeGameTest::SetUp());
        ASSERT_TRUE(
            Play("tap 0.5,0.3\n"
                 "tap PhotoButton until mode == ScreenCapture\n"
                 "wait 1\n"
                 "tap ShutterButton\n"
                 "wait 0.5\n"));
    }

    /// Saves, granting the permission if it is asked for, and waits for the interface to come back.
    void Save(bool isAsked) {
        // `isAsked` must be true for a test's first save and false once the permission is granted,
        // because the script taps the system's answer only when told to. Callers wrap this in
        // ASSERT_NO_FATAL_FAILURE, as a failed step here ends only this helper.
        ASSERT_TRUE(Play("tap SaveButton\nwait 0.5"));
        if (isAsked) {
            ASSERT_TRUE(Play("tap SystemYes\nwait 0.5"));
        }
        ASSERT_TRUE(Play("until SaveButton 3"));
    }

    std::vector<std::filesystem::path> Pictures() const {
        std::vector<std::filesystem::path> files;
        std::error_code none;
        // With the error code, a missing folder, or a plain file in its place, gives an empty list
        // instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(folder / "Pictures", none)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        // A directory is listed in no fixed order. Sorting by name makes the list line up with the
        // order of saving, which the pairing with the log lines below relies on.
        std::ranges::sort(files);
        return files;
    }
};

TEST_F(PhotoTest, EachSaveWritesAnUprightPictureWithTheBannerInPlaceOfTheButtons) {
    EXPECT_THAT(Pictures(), IsEmpty());
    ASSERT_NO_FATAL_FAILURE(Save(true));
    // The dialog has to be closed before the second save, which needs its button within reach
    // again.
    EXPECT_TRUE(Play("until \"Your photo is in the gallery\" 2\nexpect not Banner\ntap Dialog/OkButton\nwait 1"));
    ASSERT_NO_FATAL_FAILURE(Save(false));
    ASSERT_TRUE(Play("until Dialog/OkButton 2\ntap Dialog/OkButton"));

    const auto files = Pictures();
    ASSERT_THAT(files, SizeIs(2));
    EXPECT_THAT(files[0].filename().string(), testing::MatchesRegex("ScreenShot_[0-9]{6}_[0-9]{6}\\.png"));
    const auto refreshed = LinesStarting("New in the gallery");
    // One log line for each save, in the same order as the sorted files.
    ASSERT_THAT(refreshed, SizeIs(2));
    EXPECT_TRUE(refreshed[0].ends_with(files[0].string()));
    EXPECT_TRUE(refreshed[1].ends_with(files[1].string()));

    const std::optional<Image> photo = Image::Load(files[1]);
    const std::optional<Image> screen = phone->TakeShot();
    // Both must have loaded before either is dereferenced below.
    ASSERT_TRUE(photo && screen);
    EXPECT_EQ(photo->Width, screen->Width);
    EXPECT_EQ(photo->Height, screen->Height);
    std::vector<double> levels = RowLevels(*photo);
    const std::vector<double> shown = RowLevels(*screen);
    // Taken before `levels` is reversed in place, since the reversed rows stand for the same photo
    // upside down.
    const double upright = Difference(levels, shown);
    std::ranges::reverse(levels);
    // The photo must fit the screen over four times better as it is than flipped: a difference of
    // 50 passes only if the flipped one is above 200. The margin leaves room for the buttons and
    // the banner, which differ even in an upright picture.
    EXPECT_LT(upright * 4, Difference(levels, shown));

    // The same measures tell the live screen apart, which has the buttons and not the banner.
    EXPECT_GT(CountPixels(*screen, CLOSE, IsRed), 500);
    EXPECT_EQ(CountPixels(*photo, CLOSE, IsRed), 0);
    // The garden may have white of its own in that corner, so the banner is measured as an
    // increase over the live screen.
    EXPECT_GT(CountPixels(*photo, BANNER, IsWhite), CountPixels(*screen, BANNER, IsWhite) + 500);
}

TEST_F(PhotoTest, APictureThatCannotBeWrittenIsNeitherSharedNorReportedAsSaved) {
    // Things that are not folders, and a folder that is not a file, where the pictures go.
    Write("Pictures", "");
    // A folder under the picture's file name makes writing that file fail, as the plain file
    // `Pictures` does for the gallery.
    std::filesystem::create_directory(folder / "ScreenShot.png");
    ASSERT_NO_FATAL_FAILURE(Save(true));
    ASSERT_TRUE(Play("tap FacebookButton\nwait 1"));

    EXPECT_TRUE(Play("expect SaveButton\nexpect not Banner\nexpect not Dialog/OkButton\nexpect not SystemYes"));
    EXPECT_THAT(LinesStarting("New in the gallery"), IsEmpty());
    EXPECT_THAT(LinesStarting("NativePlugin.ShareImage"), IsEmpty());
    // Two attempts were made, the save and the share, and each has to leave its own line.
    EXPECT_THAT(LinesStarting("The picture "), SizeIs(2));
    // Photo mode must still be usable after the failures, and the way back must still work.
    EXPECT_TRUE(Play("expect mode == ScreenCapture\nback\nuntil mode == Clicker 2"));
}

TEST_F(PhotoTest, LeavingWhileASaveWaitsOnThePermissionCallsItOff) {
    // The closing wait gives a save that was not called off the time to show itself, so that the
    // checks for absence mean something.
    ASSERT_TRUE(Play("tap SaveButton\nwait 0.3\ntap SystemYes\nback\nuntil mode == Clicker 1\nwait 2"));
    EXPECT_THAT(Pictures(), IsEmpty());
    EXPECT_THAT(LinesStarting("New in the gallery"), IsEmpty());
    EXPECT_TRUE(Play("expect not Banner\nexpect not Dialog/OkButton\nexpect not SaveButton"));

    // The permission stays granted, so the next save goes ahead at once.
    ASSERT_TRUE(Play("tap 0.5,0.3\ntap PhotoButton until mode == ScreenCapture\nwait 1\ntap ShutterButton\nwait 0.5"));
    ASSERT_NO_FATAL_FAILURE(Save(false));
    EXPECT_THAT(Pictures(), SizeIs(1));
}

TEST_F(PhotoTest, AnyWayOutGivesTheGardenBackAndLaterTapsFocusNothing) {
    ScreenCapture& photo = *ScreenCapture::Instance;
    const DepthOfField& blur = *photo.TargetCamera->Get<DepthOfField>();
    Node& tree = game->Skyvine->Owner();
    const Node* model = game->Skyvine->GetActiveModel();
    // Inside this test the name hides the fixture's `log` of text lines, so `LinesStarting` is the
    // only way to those here.
    const Node& log = *game->gameLogUI->gameLogPanel;
    EXPECT_EQ(ZQUserInput::Instance->NowInputMode, eInputMode::InGame_LookAround);
    // Focus starts on the tree's active model, a different node from the tree's owner, so the two
    // checks further down can tell whether a call took effect.
    EXPECT_EQ(blur.FocalObject, model);
    EXPECT_FALSE(log.IsActive());

    // A mode that another part asks for, as a panel or the tutorial does.
    Open(eUIMode::Skyvine);
    EXPECT_EQ(ZQUserInput::Instance->NowInputMode, eInputMode::InGame_Clicker);
    EXPECT_TRUE(log.IsActive());
    EXPECT_TRUE(Play("expect not SaveButton\nexpect not ShutterButton"));
    photo.SetTargetObject(&tree);
    // Outside photo mode the call is ignored: the old focus is neither replaced nor cleared.
    EXPECT_EQ(blur.FocalObject, model);

    Open(eUIMode::ScreenCapture);
    photo.SetTargetObject(&tree);
    // The same call works once the mode is back, which shows that it was the mode that blocked it
    // before.
    EXPECT_EQ(blur.FocalObject, &tree);
}

TEST_F(PhotoTest, TheEffectsShowOnlyInPhotoModeAndAreKeptForTheNextVisit) {
    const Node& camera = *ScreenCapture::Instance->TargetCamera;
    // Reads the pair afresh at each call, focus first and glow second.
    const auto effects = [&] {
        return std::pair{camera.Get<DepthOfField>()->IsEnabled(), camera.Get<ToneMapping>()->IsEnabled()};
    };
    // `SetUp` leaves a shot taken, so the script undoes it first to get at the effect buttons.
    ASSERT_TRUE(Play("tap UndoButton\ntap FocusButton\ntap GlowButton\ntap ShutterButton\nwait 0.5"));
    EXPECT_EQ(effects(), std::pair(true, true));

    ASSERT_TRUE(Play("back\nuntil mode == Clicker 1\nwait 0.5"));
    EXPECT_EQ(effects(), std::pair(false, false));

    ASSERT_TRUE(Play("tap 0.5,0.3\ntap PhotoButton until mode == ScreenCapture\nwait 1\ntap GlowButton"));
    // The glow button is a toggle, so one tap switches off the glow kept from the last visit while
    // focus stays on. Had the visit begun with both off, the pair would be false and true.
    EXPECT_EQ(effects(), std::pair(true, false));
}

} // namespace
