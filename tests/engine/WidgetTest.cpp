/*
 * Checks widgets from the outside: the tests build small interfaces on one canvas, feed touches,
 * keys and the wheel as fractions of the window, run frames and look at what was logged. Places
 * are given in canvas units from the centre with y upwards, and helpers turn them into window
 * places and play taps and drags over several frames. Callbacks write names into one log, so the
 * tests can check order as well as count. The text layout tests stand apart and need no engine.
 */
#include <gmock/gmock.h>

#include "engine/EngineTest.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Interface.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TweenPlayer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WidgetTest : public EngineTest {
protected:
    WidgetTest() { Screen::SetWindowSize(1280, 720); }

    template <class T = Widget>
    static T& Box(Node& parent, Vec2 size, Vec2 offset = Vec2(0)) {
        T& widget = parent.AddChild("Box").Add<T>();
        widget.SetAnchors(Anchors::Pinned(Vec2(0.5f), offset, size));
        return widget;
    }
    // The name is copied into the callback, which also holds the fixture and must not be called
    // after the test ends.
    Button& Logging(const Widget& widget, std::string name) {
        Button& button = widget.Owner().Add<Button>();
        button.OnClick.Add([this, name] { log.push_back(name); });
        return button;
    }

    // Window places run from 0 to 1 with y downwards, so y is negated and the centre added: (0, 0)
    // becomes (0.5, 0.5).
    static Vec2 InWindow(Vec2 units) { return 0.5f + Vec2(units.x, -units.y) / Canvas::ScreenSize(); }
    // A frame follows each event, so widgets see the press, every move and the release apart.
    // Three frames from 0 to 400 move to 133, 267 and 400. With no frames the loop is skipped and
    // nothing is divided by zero, which makes a tap.
    void Drag(Vec2 from, Vec2 to, int frames) {
        Input::Feed::Press(0, InWindow(from));
        RunFrames();
        for (int i = 1; i <= frames; ++i) {
            Input::Feed::Move(0, InWindow(Lerp(from, to, static_cast<float>(i) / frames)));
            RunFrames();
        }
        Input::Feed::Release(0, InWindow(to));
        RunFrames();
    }
    /// What the tap made the widgets log.
    std::vector<std::string> Tap(Vec2 place = Vec2(0)) {
        log.clear();
        Drag(place, place, 0);
        return log;
    }

    /// Ten buttons of 100 units behind a view of 400.
    ScrollView& List() {
        Panel& panel = Box<Panel>(root, {400, 400});
        panel.Clips = true;
        ScrollView& view = panel.Owner().Add<ScrollView>();
        view.Padding = 0;
        view.Content = panel.Owner().AddChild("Content");
        view.Content->Add<Grid>();
        // Ten rows of 100 in a view of 400 leave 600 to scroll. At rest the middle of the first
        // row is at y = 150.
        for (int i = 0; i < 10; ++i) Logging(Box(*view.Content, {400, 100}), std::to_string(i));
        // A frame lets the grid place the rows before a test touches them.
        RunFrames();
        return view;
    }

    Node& root = Canvas::Create("Canvas", 0).Owner();
    std::vector<std::string> log;
};

TEST_F(WidgetTest, APressGoesThroughWhatIsFadedOutOrDisabledButNotWhatIsDimmed) {
    Logging(Box(root, {200, 200}), "behind");
    Panel& panel = Box<Panel>(root, {600, 600});
    Button& front = Logging(Box(panel.Owner(), {200, 200}), "front");

    // Half faded still takes the press; only at zero does it fall through to the button behind.
    panel.Alpha = 0.5f;
    EXPECT_THAT(Tap(), ElementsAre("front"));
    panel.Alpha = 0;
    EXPECT_THAT(Tap(), ElementsAre("behind"));
    panel.Alpha = 1;
    front.SetEnabled(false);
    EXPECT_THAT(Tap(), ElementsAre("behind"));
    // The panel now stops the press itself although its button is disabled, so neither of the two
    // logs anything.
    panel.BlocksTouches = true;
    EXPECT_THAT(Tap(), IsEmpty());
    EXPECT_TRUE(Interface::IsPointerOver());
    // The panel reaches to x = 300, so this tap meets no widget.
    Tap({500, 0});
    EXPECT_FALSE(Interface::IsPointerOver());
}

TEST_F(WidgetTest, LayersAreTouchedByOrderAndOnlySystemSheetsWhilePaused) {
    Canvas& below = Canvas::Create("Below", -1);
    Logging(Box(below.Owner(), {200, 200}), "below");
    Logging(Box(root, {200, 200}), "above");
    EXPECT_THAT(Tap(), ElementsAre("above"));

    // The lower canvas gets the press although the other one lies over it, because that one takes
    // none while the engine is paused.
    below.WorksWhilePaused = true;
    Engine::Pause();
    EXPECT_THAT(Tap(), ElementsAre("below"));
}

TEST_F(WidgetTest, AClickNeedsTheFingerToLiftOnTheButtonAndMayDestroyIt) {
    Button& button = Logging(Box(root, {200, 200}), "first");
    button.OnClick.Add([&] { button.Owner().Destroy(); });
    // Added after the callback that destroys the button, and it must still be called.
    button.OnClick.Add([&] { log.push_back("last"); });

    // Pressed on the button but lifted at 400, far beyond its edge at 100.
    Drag({0, 0}, {400, 0}, 3);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(Interface::IsPointerOver()) << "the touch began on the interface";
    EXPECT_THAT(Tap(), ElementsAre("first", "last"));
    EXPECT_THAT(Tap(), IsEmpty());
}

TEST_F(WidgetTest, AGroupOfTogglesReportsOnlyChangesAndTheOldOneFirst) {
    for (const int i : {0, 1}) {
        Toggle& toggle = Box(root, {100, 100}, {200 * i, 0}).Owner().Add<Toggle>(i == 0);
        toggle.Group = 1;
        toggle.OnChange.Add([this, i](bool on) { log.push_back(fmt::format("{} {}", i, on)); });
    }
    // The toggle under this tap is already on, and in a group a tap can't switch it off, so
    // nothing changes and nothing is reported.
    EXPECT_THAT(Tap(), IsEmpty());
    EXPECT_THAT(Tap({200, 0}), ElementsAre("0 false", "1 true"));
}

TEST_F(WidgetTest, AnchorsFollowTheWindowAndTheParentEvenWhileInactive) {
    Widget& card = Box(root, {0, 0});
    card.SetAnchors(Anchors::Pinned({1, 1}, {-20, -20}, {400, 200}));
    // The node in between has no widget, so the inset must be measured from the card above it.
    Widget& inside = Box(card.Owner().AddChild("Plain"), {0, 0});
    inside.SetAnchors(Anchors::Inset(10, 10, 10, 10));
    card.Owner().SetActive(false);

    card.SetHeight(300);
    Screen::SetWindowSize(1024, 768);
    RunFrames();
    // The canvas is 1440 x 1080 units at this shape. The card's corner is 20 inside its top right
    // at (720, 540), so it spans 300 to 700 and 220 to 520, and the inset takes 10 off each side.
    EXPECT_EQ(inside.WorldRect(), (Rect{{310, 230}, {690, 510}}));
}

TEST_F(WidgetTest, GridsAndTablesSkipInactiveChildren) {
    Node& line = root.AddChild("Line");
    for (const float width : {100, 70, 40}) Box(line, {width, 50});
    line.Child(1).SetActive(false);

    Grid& grid = line.Add<Grid>();
    grid.Columns = 0;
    grid.Pivot = Vec2(0.5f);
    grid.Reposition();
    // Two cells of 100 around the middle put the children at -50 and 50. Counting the inactive one
    // would give 100.
    EXPECT_TRUE(IsNear(line.Child(2).LocalPosition(), {50, 0, 0}));
    // Removed so that the grid doesn't place the children again behind the table's back.
    grid.Destroy();

    Table& table = line.Add<Table>();
    table.Columns = 0;
    table.Pivot = {0, 1};
    RunFrames();
    // A table uses each child's own width: 100, a gap of 8 and half of 40 make 128. With the pivot
    // at the top left, y is half the height of 50 downwards.
    EXPECT_TRUE(IsNear(line.Child(2).LocalPosition(), {128, -25, 0}));

    line.Child(1).SetActive(true);
    table.RepositionLater();
    // The new layout waits for the next frame. Then the middle child adds its 70 and another gap
    // of 8, which makes 206.
    EXPECT_EQ(line.Child(2).LocalPosition().x, 128);
    RunFrames();
    EXPECT_EQ(line.Child(2).LocalPosition().x, 206);
}

TEST(TextLayoutTest, BreaksAtSpacesAndCutsOnlyWordsThatCannotFit) {
    const auto lengths = [](std::string_view text, std::string_view room) {
        TextLayout layout;
        layout.Arrange(room, 30, {0, 0});
        // The room is the measured width of a sample text, so the expectations don't depend on the
        // font's numbers. The extra 1 keeps rounding from breaking a line that just fits; a zero
        // means no limit.
        layout.Arrange(text, 30, {layout.Size().x + 1, 0});
        std::vector<size_t> found;
        for (const auto& line : layout.Lines()) found.push_back(line.End - line.First);
        return found;
    };
    // The space at the break belongs to neither line: 5 letters, then 3.
    EXPECT_THAT(lengths("aa aa aaa", "aa aa a"), ElementsAre(5, 3));
    EXPECT_THAT(lengths("나무가 자라요", "나무가 자라"), ElementsAre(3, 3));
    EXPECT_THAT(lengths("aaaaaaa", "aaa"), ElementsAre(3, 3, 1));
    // An empty line counts 0. Colour tags count nothing, but an unknown tag is plain text of three
    // letters and a broken byte is one, which with the "a" makes 5.
    EXPECT_THAT(lengths("a\n\n[FF0000]a[-][x]\xE2", "aaaaaaaa"), ElementsAre(1, 0, 5));
}

TEST(TextLayoutTest, ColoursNestAndMayStayOpen) {
    TextLayout layout;
    // The first closing tag has nothing to close and is ignored. The last one closes green and
    // returns to red, which is never closed.
    layout.Arrange("[-]a[FF0000]b[00FF00]c[-]d", 30, {0, 0});
    std::vector<std::optional<Color>> inks;
    for (const auto& letter : layout.Letters()) inks.push_back(letter.Ink);
    EXPECT_THAT(inks, ElementsAre(std::nullopt, Rgb(0xFF0000), Rgb(0x00FF00), Rgb(0xFF0000)));
}

TEST_F(WidgetTest, TextShrinksToItsBoxAndAFreeLabelKnowsItsWidthAtOnce) {
    Label& label = Box<Label>(root, {0, 0});
    label.SetText("A rather long caption");
    // No frame has run since the text was set, so the size must already be right here.
    EXPECT_GT(label.LocalRect().Size().x, 250);

    label.SetSize({200, 40});
    // The lower bound shows that the text shrinks only as far as it must.
    EXPECT_THAT(label.TextSize().x, testing::AllOf(testing::Gt(180), testing::Le(200)));
    EXPECT_LE(label.TextSize().y, 40);
}

TEST_F(WidgetTest, ADragScrollsWithoutClickingGlidesAndComesToRestInRange) {
    ScrollView& view = List();
    view.OnDragStarted.Add([&] { log.push_back("started"); });
    view.OnStoppedMoving.Add([&] { log.push_back("stopped"); });
    EXPECT_EQ(view.Range(), 600);
    EXPECT_THAT(Tap({0, 150}), ElementsAre("0"));
    // The fifth row's middle is here, below the view's edge at -200.
    EXPECT_THAT(Tap({0, -250}), IsEmpty()) << "that row is clipped";

    Drag({0, -150}, {0, 150}, 6);
    // The finger has moved 300, so the list can't be at its end yet. The glide covers the rest and
    // stops at 600.
    EXPECT_LT(view.Offset(), 400);
    RunSeconds(3);
    EXPECT_THAT(log, ElementsAre("started", "stopped"));
    EXPECT_EQ(view.Offset(), 600);

    Widget& last = *view.Content->Child(9).Get<Widget>();
    last.Alpha = 0;
    // Visibility goes by place alone, so a fully faded row counts. At the end rows 6 to 9 are in
    // view.
    EXPECT_TRUE(view.IsVisible(last));
    EXPECT_FALSE(view.IsVisible(*view.Content->Child(4).Get<Widget>()));
}

TEST_F(WidgetTest, TheWheelScrollsOnlyTheListUnderThePointerAndSaysSoLikeADrag) {
    ScrollView& view = List();
    std::string notices;
    view.OnDragStarted.Add([&] { notices += "started "; });
    view.OnStoppedMoving.Add([&] { notices += "stopped"; });
    // The first place is beside the list, whose edge is at 200, and the second on it. The pointer
    // only hovers; nothing is pressed.
    for (const float x : {600, 0}) {
        Input::Feed::Move(0, InWindow({x, 0}));
        Input::Feed::TurnWheel(-1);
        RunFrames();
        EXPECT_EQ(Interface::IsPointerOver(), x == 0);
        EXPECT_EQ(view.IsMoving(), x == 0);
    }
    RunSeconds(2);
    EXPECT_NEAR(view.Offset(), 160, 5);
    EXPECT_FALSE(view.IsMoving());
    EXPECT_EQ(notices, "started stopped");
}

TEST_F(WidgetTest, QueriesTellWhatIsInView) {
    ScrollView& view = List();
    for (const int row : {0, 9}) Box<Label>(view.Content->Child(row), {200, 40}).SetText("[FF0000]Buy");

    // Both labels exist, but the one in the last row is clipped away.
    ASSERT_EQ(Interface::VisibleLabels().size(), 1u);
    const auto buttons = Interface::VisibleButtons();
    ASSERT_EQ(buttons.size(), 4u);
    // The button reports the label below it, without the colour tag.
    EXPECT_EQ(buttons[0].Text, "Buy");
    EXPECT_NEAR(buttons[0].Place.y, InWindow({0, 150}).y, 1e-5);
    EXPECT_FALSE(Interface::PlaceOf(view.Content->Child(9)));
    // No frame is run after this, so the row has to be in view at once.
    view.Reveal(*view.Content->Child(9).Get<Widget>());
    EXPECT_TRUE(Interface::PlaceOf(view.Content->Child(9)));
}

TEST_F(WidgetTest, ATweenEndsExactlyWaitsForItsNodeAndReversesFromWhereItIs) {
    Node& node = root.AddChild("Toast");
    // This easing overshoots on its way, which makes the exact end at 100 worth checking.
    auto& tween = node.Add<TweenPosition>(Vec3(0), Vec3(0, 100, 0), 0.33f, Ease::Back);
    tween.OnFinished.Add([&] { log.push_back("finished"); });
    TweenPlayer& player = node.Add<TweenPlayer>();

    node.SetActive(false);
    player.Play();
    // More than the whole duration passes while the node is inactive, and none of it may count.
    RunSeconds(1);
    EXPECT_EQ(tween.Progress(), 0);
    node.SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(tween.Progress(), 1);
    EXPECT_EQ(node.LocalPosition().y, 100);

    player.Play(false);
    RunFrames(10);
    // Ten frames are 0.167 of 0.33 seconds, about half the way back.
    EXPECT_NEAR(tween.Progress(), 0.5f, 0.06f);
    RunSeconds(1);
    EXPECT_EQ(tween.Progress(), 0);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(log, ElementsAre("finished", "finished"));
}

TEST_F(WidgetTest, ASliderFollowsTheFingerAndClamps) {
    Slider& slider = Box(root, {400, 40}).Owner().Add<Slider>();
    Drag({0, 0}, {100, 0}, 2);
    // The slider reaches from -200 to 200, so 100 is 300 of 400 along it.
    EXPECT_NEAR(slider.Value(), 0.75f, 0.01f);
    // NaN passes through ordinary comparisons against both ends, so it has to end up as a definite
    // value.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(WidgetTest, TypingCountsAndErasesWholeCharacters) {
    TextInput& input = Box(root, {400, 80}).Owner().Add<TextInput>();
    input.CharacterLimit = 3;
    Input::Feed::Type("a\n나무들");
    RunFrames();
    // The line break is dropped and the limit of three cuts off the last character. It counts
    // characters, not bytes, of which each Hangul syllable takes three in UTF-8.
    EXPECT_EQ(input.Value(), "a나무");
    Input::Feed::SetKey(Key::Backspace, true);
    RunFrames();
    // One press of the key removes all three bytes of the syllable; removing a single one would
    // leave broken text.
    EXPECT_EQ(input.Value(), "a나");
}

} // namespace
