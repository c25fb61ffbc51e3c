/*
 * Feeds touches and keys to the input managers and checks what they turn into: taps that pay,
 * clicks on units, camera framing, rubbing, automatic taps and back presses. The fixture fixes the
 * camera and places boxes at known depths, so a screen position always picks the same thing. Since
 * a tap is worth 1, the Red balance serves as the tap counter. What a touch does depends on where
 * it began, how long it lasts and how many fingers are down, so the order of presses and frames
 * matters.
 */
#include "engine/render/Camera.h"
#include "flow/FlowTest.h"
#include "flow/input/GoBackListener.h"
#include "flow/input/UI_PressHoldEvent.h"
#include "scenes/kit/Kit.h"
#include "ui/main/controls/SelectableEventDelegate.h"
#include "world/units/IGSkyvine.h"

namespace {

class CountingUnit : public IGUnit {
public:
    int GetIndex() const override { return 7; }
    void OnClick() override { ++Clicks; }

    int Clicks = 0;
};

/// The camera looks along +z from the origin. A unit stands in the middle, before a wall that is no unit.
class InputTest : public FlowTest {
protected:
    static constexpr Vec2 WALL{0.2f, 0.5f};
    static constexpr Vec2 BUTTON{0.98f, 0.03f};

    InputTest() {
        cameras->NowCamera->Owner().SetPosition(Vec3(0));
        cameras->NowCamera->Owner().SetRotation(NO_ROTATION);
        AddBox({0, 0, 30}, {100, 100, 1});
        unit = AddBox({0, 0, 10}, Vec3(1)).Add<CountingUnit>();
        Kit::Group(Canvas::Create("Layer", 0), "Button", At::TopRight(0, 0, 200, 200)).Blocking();
        holdTap = HoldTapManager::Instance;
        // Short enough that a hold of a second and a half gives ten taps to count.
        holdTap->TAP_INTERVAL = 0.1f;
    }

    // The layer decides which pick can hit the box, so a bubble needs its own while units and the
    // wall share the default.
    static Node& AddBox(Vec3 position, Vec3 size, std::string_view layer = PickingRay::SELECTABLE_LAYER) {
        Node& box = Node::Create("Box");
        box.Layer = Layers::Named(layer);
        box.SetPosition(position);
        box.Add<BoxCollider>(size);
        return box;
    }

    void PressBack() {
        Input::Feed::SetKey(Key::Escape, true);
        RunFrames();
        Input::Feed::SetKey(Key::Escape, false);
        // The extra frame lets a listener that closed itself settle before the next press.
        RunFrames(2);
    }

    Handle<CountingUnit> unit;
    Handle<HoldTapManager> holdTap;
};

TEST_F(InputTest, ATouchPaysAndClicksTheBubbleAtOnceAndTheUnitItLandedOnWhenItLifts) {
    int bubbleClicks = 0;
    AddBox({0, 0, 5}, Vec3(0.5f), PickingRay::BUBBLE_LAYER).Add<SelectableEventDelegate>().OnClickEvent = {
        [&] { ++bubbleClicks; }};

    Press(MIDDLE);
    EXPECT_EQ(Red(), 1);
    EXPECT_EQ(bubbleClicks, 1);
    // The finger leaves the unit before it lifts. The click still goes to the unit, because the
    // object under the landing counts and not the one under the release.
    Slide(MIDDLE, WALL, 5);
    EXPECT_EQ(unit->Clicks, 0);
    Release(WALL);
    EXPECT_EQ(unit->Clicks, 1);
    EXPECT_EQ(Red(), 1);
}

TEST_F(InputTest, EveryLandingFingerTapsUntilThreeRestAndNoneOnTheInterfaceOrWhileBlocked) {
    Press(BUTTON);
    Release(BUTTON);
    ZQUserInput::Instance->Block(true);
    ZQUserInput::Instance->Block(true);
    Press(WALL);
    Release(WALL);
    EXPECT_EQ(Red(), 0);

    // Blocked twice but freed once, so blocking is a switch and not a count.
    ZQUserInput::Instance->Block(false);
    // Fed without a frame of its own, so fingers 0 and 1 land in the same frame and both must pay.
    // Seven fingers land in all, but only the first three tap.
    Input::Feed::Press(0, WALL);
    for (int finger = 1; finger < 7; ++finger) Press(WALL, finger);
    EXPECT_EQ(Red(), 3);
}

TEST_F(InputTest, AHoldFramesTheUnitOnlyWithOneFingerAndItsReleasePicksNothing) {
    const Vec3 corner = Camera::Main->ScreenToWorldPoint({0, 0, 10});
    // Stands where screen position zero points, to catch a release that picks with an empty
    // position.
    auto& inCorner = AddBox(corner, Vec3(1)).Add<CountingUnit>();
    Press(MIDDLE);
    Press(WALL, 1);
    RunSeconds(1);
    EXPECT_FALSE(cameras->NowCamera->TargetTransform);

    Release(WALL, 1);
    RunFrames();
    EXPECT_EQ(cameras->NowCamera->TargetTransform, &unit->Owner());
    // The framing is undone so that the middle points at the unit again. Otherwise the release
    // could miss it, and the zero clicks would prove nothing.
    cameras->NowCamera->TargetTransform = nullptr;
    cameras->NowCamera->Owner().SetPosition(Vec3(0));
    RunFrames(3);
    Release(MIDDLE);
    EXPECT_EQ(unit->Clicks + inCorner.Clicks, 0);
}

TEST_F(InputTest, AFingerLiftedOverTheInterfaceLeavesNothingToTheNextTouch) {
    holdTap->SetMode(HoldTapManager::Mode::FullTime, 0);
    Press(WALL);
    RunSeconds(1);
    ASSERT_TRUE(holdTap->IsStart());
    // A single frame takes the finger from the wall onto the button, so it lifts over the
    // interface while the hold is still running.
    Slide(WALL, BUTTON, 1);
    Release(BUTTON);

    Press(MIDDLE);
    const TouchInfo& slot = ZQTouch::Instance->TouchInfoSet[0];
    EXPECT_FALSE(slot.HoldState);
    EXPECT_FALSE(holdTap->IsStart());
    EXPECT_EQ(slot.FirstPickedObject, &unit->Owner());
}

TEST_F(InputTest, OnlyADragThatBeganOnTheTreeRubsIt) {
    Node& tree = AddBox({0, 0, 5}, {2, 4, 0.1f});
    tree.Add<IGSkyvine>().SetUnitBasicInfo(std::make_shared<IGUnitLevelupInfo>());
    int rubs = 0;
    auto& delegate = tree.Add<SelectableEventDelegate>();
    delegate.DraggingObject = tree;
    delegate.OnDragEvent = {[&] { ++rubs; }};
    const Vec2 top{0.5f, 0.2f};
    const Vec2 bottom{0.5f, 0.8f};

    Press(WALL);
    // The finger landed on the wall and then jumps onto the tree. It passes over the whole tree
    // and still may not rub it.
    Slide(top, bottom, 20);
    Release(bottom);
    EXPECT_EQ(rubs, 0);

    Press(top);
    Slide(top, bottom, 20); // 432 pixels, fast.
    EXPECT_EQ(rubs, 2);
    EXPECT_TRUE(ZQTouch::Instance->IsDraggingObject());
    Slide(bottom, {0.5f, 0.63f}, 20); // 122 pixels count only after half a second.
    EXPECT_EQ(rubs, 2);
    // The 20 frames of the slide last only a third of a second. With 0.3 more the half second is
    // over, and the short stroke counts.
    RunSeconds(0.3);
    EXPECT_EQ(rubs, 3);
}

TEST_F(InputTest, HoldTapTapsWhileItsModeLastsAndABuffNeverReplacesTheBoughtOne) {
    using Mode = HoldTapManager::Mode;
    const auto tapsOfAHold = [&] {
        const double before = Red();
        Press(WALL);
        RunSeconds(1.55);
        Release(WALL);
        // The landing itself pays 1, which is taken off so that only the automatic taps remain.
        return Red() - before - 1;
    };
    EXPECT_EQ(tapsOfAHold(), 0);
    holdTap->SetMode(Mode::TimeLimit, 600);
    // Ten taps at 0.1 apart fill one second, so about the first half second of the 1.55 goes by
    // before tapping starts.
    EXPECT_EQ(tapsOfAHold(), 10);
    clock.Advance(600);
    EXPECT_EQ(tapsOfAHold(), 0);
    EXPECT_EQ(holdTap->CurrentMode(), Mode::None);

    holdTap->SetMode(Mode::FullTime, 0);
    // Were this limit of one second to take over, the hold below would run out of time before its
    // tenth tap.
    holdTap->SetMode(Mode::TimeLimit, 1);
    holdTap->SetMode(Mode::None, 0);
    EXPECT_EQ(tapsOfAHold(), 10);
}

TEST_F(InputTest, OneBackPressReachesOnlyTheListenerEnabledLast) {
    // The upper one takes its turn first, and closes when it answers.
    Node& upper = Node::Create("Upper");
    auto& upperListener = upper.Add<GoBackListener>();
    int lowerAnswers = 0;
    auto& lowerListener = Node::Create("Lower").Add<GoBackListener>();
    lowerListener.OnGoBack = [&] { ++lowerAnswers; };
    upperListener.OnGoBack = [&] { upper.SetActive(false); };
    // The lower listener was enabled later and would be asked first. Switching the upper one off
    // and on makes it the latest.
    upperListener.OnDisable();
    upperListener.OnEnable();

    PressBack();
    EXPECT_FALSE(upper.IsActive());
    // The upper one has closed during this press, yet the same press may not go on to the one
    // beneath.
    EXPECT_EQ(lowerAnswers, 0);
    PressBack();
    EXPECT_EQ(lowerAnswers, 1);
}

TEST_F(InputTest, AHeldButtonRepeatsUnlessDraggedAndActsOnceWithoutAnInterval) {
    int actions = 0;
    auto& hold = Node::Create("Button").Add<UI_PressHoldEvent>();
    hold.onPressHold.Add([&] { ++actions; });
    hold.OnButtonPress();
    RunSeconds(0.55);
    EXPECT_EQ(actions, 0);
    RunSeconds(0.25);
    // After 0.8 seconds in all there are two actions, so the first wait is longer than the gap
    // between repeats.
    EXPECT_EQ(actions, 2);
    hold.OnButtonDragStart();
    RunSeconds(1);
    EXPECT_EQ(actions, 2);

    hold.OnButtonDragEnd();
    hold.OnButtonRelease();
    // With no interval the hold acts once and then stops, so two seconds add just one action to
    // the earlier two.
    hold.EventIntervalTime = 0;
    hold.OnButtonPress();
    RunSeconds(2);
    EXPECT_EQ(actions, 3);
}

} // namespace
