/*
 * Builds two touch layers of the tutorial: the general one, with letterbox bars, a speech box, a
 * skip button and a pointing finger, and a smaller one for the seed step. The builders create
 * elements and tweens and store them in the fields of UI_TutorialAll, UI_LetterBox,
 * UI_TutorialFinger or UI_Clicker1Step, which work with them afterwards. The general layer starts
 * hidden, and its speech group and finger start fully transparent.
 */
#include "flow/tutorial/UI_Step.h"
#include "flow/tutorial/UI_TutorialAll.h"
#include "flow/tutorial/UI_TutorialFinger.h"
#include "scenes/interface/LayerOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/tutorial/TutorialArea.h"

namespace {

constexpr float BAR_HEIGHT = 128;
constexpr Vec2 BOX_SIZE{656, 168};

// Shared by both layers, so the button sits in the same corner in each; the caller attaches the
// click handler.
Element SkipButton(Element layer) {
    return Kit::Pill(layer, "SkipButton", At::TopRight(32, 24, 232, 88), "btn_blue");
}

/// `side` is 1 for the upper bar and -1 for the lower.
Tween& AddBar(Element edge, float side) {
    const Element bar = Kit::Image(edge, At::Size(4000, BAR_HEIGHT + 8), "shape_solid").Tint(Rgb(0x10121C));
    // The upper bar slides from y 136 to 4 and the lower one from -136 to -4. The bar is 8 units
    // taller than its 128-unit band, and the remaining offset of 4 pushes that surplus to the
    // outer side, so the inner edge meets the band's edge.
    auto& slide = bar.Add<TweenPosition>(Vec3(0, side * (BAR_HEIGHT + 8), 0), Vec3(0, side * 4, 0), 1.2f, Ease::InOut);
    // Puts the bar at its outer position until the tween is played.
    slide.ResetToBeginning();
    return slide;
}

UI_LetterBox& BuildLetterBox(Element layer) {
    const Element root = Kit::Group(layer, "LetterBox");
    auto& box = root.Add<UI_LetterBox>();
    box.TweenPosTop = AddBar(Kit::Group(root, "Top", At::TopBand(0, BAR_HEIGHT)), 1);
    box.TweenPosBottom = AddBar(Kit::Group(root, "Bottom", At::BottomBand(0, BAR_HEIGHT)), -1);
    return box;
}

void BuildMessageBox(Element parent, UI_TutorialAll& ui) {
    const Element box = Kit::Card(parent, "MessageBox", At::Size(BOX_SIZE.x, BOX_SIZE.y));
    // The box is only there to be read, so touches go through it to whatever lies beneath.
    box.Get<Widget>().BlocksTouches = false;
    box.Get<Widget>().SetAnchors(std::nullopt);
    ui.MessageBox = box;
    ui.MessagePop = box.Add<TweenScale>(Vec3(0.86f), Vec3(1), 0.3f, Ease::Back);
    // The left margin of 184 equals the width of the ant's icon below, so the text starts where
    // the icon ends. With the right margin of 24, a width of 656 - 184 - 24 = 448 remains for the
    // text.
    ui.Message = Kit::Text(box, At::Fill(184, 16, 24, 16), Style::HEADING.Sized(34)).Align(0);
    ui.AntIcon = Kit::Icon(box, At::BottomLeft(0, 8, 184, 184));
    ui.AntEmotion = Kit::Breathe(Kit::Icon(box, At::TopLeft(152, -40, 64, 64)), 1.15f);

    const Element bar = Kit::Icon(box, At::Right(-136, 0, 128, 128), "cost_red_bg");
    ui.ResRed_BG = bar;
    // The fill is a child of its background and covers it completely, so both move and vanish
    // together. It fills from the bottom up, like a gauge.
    ui.ResRed_Fill = Kit::Icon(bar, At::Fill(), "cost_red_fill");
    ui.ResRed_Fill->FillDirection = Sprite::Fill::FromBottom;
    ui.LevelUpText = Kit::Text(box, At::TopRight(32, -44, 240, 72), Style::BANNER.Sized(56).In(Theme::YELLOW));
}

void BuildFinger(Element layer) {
    // The sprite's fingertip lies on the group's centre.
    const Element finger = Kit::Group(layer, "Finger", At::Size(0, 0)).Alpha(0);
    // The group carries the position and the alpha, while the hand inside it has its own tween.
    // The tapping therefore goes on relative to wherever the group is placed.
    finger.Add<UI_TutorialFinger>().Hand = finger;
    const Element hand = Kit::Icon(finger, At::Size(144, 144), "tutorial_hand");
    // The hand moves 30 units between y -42 and -72, taking 0.35 seconds each way, and PingPong
    // keeps it going.
    auto& tapping = hand.Add<TweenPosition>(Vec3(10, -42, 0), Vec3(10, -72, 0), 0.35f, Ease::InOut);
    tapping.Repeat = Tween::Style::PingPong;
    tapping.PlayForward();
}

} // namespace

UI_TutorialAll& BuildTutorialInterface(Node& node) {
    const Element layer = Element(Canvas::AddTo(node, LayerOrder::TUTORIAL)).Hidden();
    auto& ui = layer.Add<UI_TutorialAll>();
    ui.LetterBox = BuildLetterBox(layer);

    // The speech has a group of its own so that fading it leaves the bars and the skip button
    // alone. The player sits on the layer but drives the tweens of this group.
    const Element speech = Kit::Group(layer, "Speech").Alpha(0);
    speech.Add<TweenAlpha>(0.0f, 1.0f, 0.25f);
    auto& show = layer.Add<TweenPlayer>();
    show.Target = speech;
    show.Restarts = false;
    BuildMessageBox(speech, ui);

    const Element skip = SkipButton(layer).OnClick(ui, &UI_TutorialAll::OnClickSkipButton);
    ui.SkipButton = skip;
    ui.SkipDescription = skip;
    BuildFinger(layer);
    return ui;
}

void BuildSeedStepInterface(Node& step) {
    // The layer hangs below the step's node, which AddStep has made inactive, so it needs no
    // hiding of its own and appears together with the step.
    const Element layer = Canvas::AddTo(step.AddChild("SeedLayer"), LayerOrder::TUTORIAL);
    auto& ui = layer.Add<UI_Clicker1Step>();
    ui.Message = Kit::Text(layer, At::TopLeft(40, 24, 400, 88), Style::BANNER.Sized(44));
    const Element skip = SkipButton(layer).OnClick(ui, &UI_Clicker1Step::OnClickSkip);
    ui.SkipButton = skip;
    ui.SkipDescription = skip;
}
