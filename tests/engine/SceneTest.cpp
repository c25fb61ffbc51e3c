/*
 * Checks the life of nodes and components, the timing of routines, the layout of space and the
 * feeding of touches, by running the engine frame by frame. Probe components write each hook they
 * receive into one shared list, which the tests compare in order, and a probe can also act from
 * inside a chosen hook, such as destroying its own node. Endless counting routines show how often
 * a wait let them through. The list is emptied before each test and whenever it is taken.
 */
#include <gmock/gmock.h>

#include "engine/EngineTest.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

using testing::ElementsAre;

namespace {

// Kept outside the probes, so that what a probe notes while it is being destroyed can still be
// read afterwards.
std::vector<std::string> calls;

/// Records its hooks, and runs `Action` inside the one named `During`.
struct Probe : Component {
    // The note is written before the action runs, so it stands even when the action destroys the
    // node or breaks off the hook.
    void Note(const std::string& hook) {
        calls.push_back(Owner().Name + " " + hook);
        // No hook has an empty name, so a probe without During never calls its empty Action, which
        // would throw.
        if (hook == During) Action();
    }
    void OnAwake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnPause(bool) override { Note("pause"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string During;
    std::function<void()> Action;
    // A handle to another node, for the tests of stale links and of duplicating.
    Handle<Node> Link;
};

// Does nothing on its own and only owns routines.
struct Plain : Component {};

// Has the form of the setup callback that creating a node takes, so the probe is in place before
// the node's first hook.
void AddProbe(Node& node) {
    node.Add<Probe>();
}

class SceneTest : public EngineTest {
protected:
    SceneTest() { calls.clear(); }
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

// Counts once before its first wait and once after each, so a started routine reads 1 at once. It
// never ends by itself, and the counter has to outlive it.
Routine Count(int* steps, Wait wait) {
    while (true) {
        ++*steps;
        co_await wait;
    }
}

} // namespace

TEST_F(SceneTest, ASceneWakesThenStartsThenSteps) {
    Scenes::Register("Test", [](Node& root) {
        root.AddChild("a", AddProbe);
        root.AddChild("hidden", AddProbe).SetActive(false);
        root.AddChild("b", AddProbe);
    });
    Scenes::Load("Test");
    // 21 milliseconds hold one fixed step but not two, so "fixed" appears once for each node.
    RunFrames(1, 0.021);
    // Each stage finishes for all nodes before the next begins. The hidden node takes part in none
    // of them.
    EXPECT_THAT(TakeCalls(), ElementsAre("a awake", "b awake", "a enable", "b enable", "a start", "b start", "a fixed",
                                         "b fixed", "a frame", "b frame", "a late", "b late"));
    // A node that was never active wakes on its first activation, within this call; its start
    // isn't due yet.
    Scenes::Find("hidden", Node::Search::InactiveToo)->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden awake", "hidden enable"));
}

TEST_F(SceneTest, ALoadSilencesTheOldSceneAtOnceButSparesLastingNodes) {
    Scenes::Register("Next", [](Node&) {});
    Probe& first = Node::Create("first").Add<Probe>();
    const Handle<Node> second = Node::Create("second", AddProbe);
    Node::Create("lasting", AddProbe).KeepAcrossScenes();
    RunFrames(1, 0);
    // Set only after a first frame, so that the starts are over and the load happens in an
    // ordinary one. Steps of zero keep fixed steps out of the lists.
    first.During = "frame";
    first.Action = [] { Scenes::Load("Next"); };
    TakeCalls();

    RunFrames(1, 0);
    Engine::Pause();
    // The second node gets no frame although its turn came after the load, and the first doesn't
    // even get its own late hook. The pause, too, reaches only the lasting node.
    EXPECT_THAT(TakeCalls(), ElementsAre("first frame", "lasting frame", "lasting late", "lasting pause"));
    RunFrames(1, 0);
    // The old scene is taken down in the next frame, even though the engine is paused: all are
    // disabled before the first is destroyed.
    EXPECT_THAT(TakeCalls(), ElementsAre("first disable", "second disable", "first destroy", "second destroy"));
    EXPECT_FALSE(second);
}

TEST_F(SceneTest, ANodeCanBeDestroyedFromAnyOfItsOwnHooks) {
    for (const char* hook : {"awake", "enable", "start", "fixed", "frame", "late", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        const Handle<Node> node = Node::Create("doomed", [&](Node& doomed) {
            Probe& probe = doomed.Add<Probe>();
            probe.During = hook;
            probe.Action = [&doomed] { doomed.Destroy(); };
            doomed.AddChild("child", AddProbe);
        });
        RunFrames(2);
        // With "disable" and "destroy" nothing has happened yet, as those hooks run only once the
        // node is going. This call sets them off, and the action then destroys a node already
        // being destroyed.
        if (node) node->Destroy();
        EXPECT_FALSE(node);
        // The second request from inside the hooks must not lead to a second destruction.
        EXPECT_EQ(std::ranges::count(TakeCalls(), "doomed destroy"), 1);
        RunFrames(2);
        // The list was emptied just above, so anything in it now came from a node that should be
        // gone.
        EXPECT_THAT(calls, testing::IsEmpty());
    }
}

TEST_F(SceneTest, AStaleHandleStaysNullAndUsingItOnlyEndsTheHook) {
    Probe& probe = Node::Create("user").Add<Probe>();
    probe.Link = Node::Create("old");
    probe.Link->Destroy();
    RunFrames();
    // A new node may take over the place the old one had. The link must not come to mean the
    // newcomer.
    Node::Create("takes the slot");
    EXPECT_FALSE(probe.Link);

    probe.During = "frame";
    probe.Action = [&] { probe.Link->SetActive(false); };
    const int errors = Log::ErrorCount();
    // Going through the null link logs one error and breaks off the frame hook. The late hook of
    // the same component still runs in that frame.
    RunFrames();
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_EQ(calls.back(), "user late");
}

TEST_F(SceneTest, AComponentRemovedBeforeItsStartNeverStarts) {
    Node::Create("a").Add<Probe>().Destroy();
    RunFrames(2);
    // Awake and enable come during creation, so each has its counterpart, while the start that was
    // still due is dropped.
    EXPECT_THAT(calls, ElementsAre("a awake", "a enable", "a disable", "a destroy"));
}

TEST_F(SceneTest, ADuplicateRemapsOnlyItsInnerHandles) {
    Node& outside = Node::Create("outside");
    Node& original = Node::Create("original");
    Node& child = original.AddChild("child");
    // One link points inside the duplicated tree and one out of it. The first must lead to the
    // copy's own child, the second to the same node as before.
    original.Add<Probe>().Link = child;
    child.Add<Probe>().Link = outside;

    Node& copy = original.Duplicate();
    EXPECT_EQ(copy.Get<Probe>()->Link.Get(), &copy.Child(0));
    EXPECT_EQ(copy.Child(0).Get<Probe>()->Link.Get(), &outside);
    EXPECT_EQ(original.Get<Probe>()->Link.Get(), &child);
}

TEST_F(SceneTest, RoutinesRunAtOnceNestAndStopWithTheirNode) {
    Plain& owner = Node::Create("owner").Add<Plain>();
    int frames = 0, seconds = 0, realSeconds = 0;
    // The steps are passed as a parameter because a coroutine keeps its parameters but not a
    // lambda's captures, which would be gone with the temporary lambda. It also shows that waiting
    // for an inner routine adds no frame.
    owner.StartRoutine([](int* steps) -> Routine { co_await Count(steps, NextFrame()); }(&frames));
    owner.StartRoutine(Count(&seconds, Seconds(0.5f)));
    const RoutineHandle real = owner.StartRoutine(Count(&realSeconds, RealSeconds(0.5f)));
    EXPECT_EQ(frames, 1);

    Time::Scale = 0.5f;
    RunSeconds(1);
    // One second is 60 frames, plus the count at the start: 61. At half speed only 0.5 of game
    // time passes, which is one wait and a count of 2, while real time fits two waits and reaches
    // 3.
    EXPECT_EQ(std::tuple(frames, seconds, realSeconds), std::tuple(61, 2, 3));

    // Switching off stops the routines for good, and switching on again in the same frame doesn't
    // bring them back.
    owner.Owner().SetActive(false);
    owner.Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(frames, 61);
    EXPECT_FALSE(real);
}

TEST_F(SceneTest, NoNumberRunsTheClockAwayOrHoldsARoutineForEver) {
    Plain& owner = Node::Create("owner").Add<Plain>();
    int resumed = 0;
    // Two routines for each of three numbers, six in all. Such a wait has to end at the next frame
    // instead of never.
    for (const float seconds : {NAN, INFINITY, -INFINITY}) {
        owner.StartRoutine(Count(&resumed, Seconds(seconds)));
        owner.StartRoutine(Count(&resumed, RealSeconds(seconds)));
    }
    // None of these may reach the clock as they are: one NaN or infinity added to it would stay in
    // it for the rest of the run.
    for (const double step : {double(NAN), double(INFINITY), -1.0, 1e300}) Engine::Step(step);
    for (const float scale : {INFINITY, NAN, 1e38f, -1.0f}) {
        Time::Scale = scale;
        RunFrames();
    }
    Time::Scale = 1;
    ASSERT_TRUE(std::isfinite(Time::Now()));

    const double before = Time::Now();
    resumed = 0;
    RunSeconds(1);
    EXPECT_NEAR(Time::Now() - before, 1, 1e-6);
    // Each of the six routines resumes once in each of the 60 frames.
    EXPECT_EQ(resumed, 6 * 60);
}

TEST_F(SceneTest, ReservedRoutinesNeverRunAndTheirFramesServeTheNextOnesIntact) {
    int reserved = 0;
    // The factory builds two routines each time it is called. Their bodies don't run until they
    // are started, so the shared counter stays at 0.
    Routine::Reserve(2, [&] { return std::array{Count(&reserved, NextFrame()), Count(&reserved, Seconds(1))}; });
    Plain& owner = Node::Create("owner").Add<Plain>();
    std::array<int, 4> steps{};
    for (size_t i = 0; i < steps.size(); ++i) owner.StartRoutine(Count(&steps[i], i % 2 ? Seconds(1) : NextFrame()));
    RunSeconds(1);
    EXPECT_EQ(reserved, 0);
    // The even ones wait for frames and count 61, the odd ones wait a full second and count 2.
    // Mixed-up frames would show as a wrong counter or a wrong wait.
    EXPECT_EQ(steps, (std::array{61, 2, 61, 2}));
}

TEST_F(SceneTest, ARoutineThatDestroysItsOwnerRunsOnToItsNextWaitOnly) {
    // Without captures, the lambda leaves nothing behind that the coroutine could miss later; both
    // pointers live in its own frame.
    constexpr auto INNER = [](Node* node, int* reached) -> Routine {
        co_await NextFrame();
        node->Destroy();
        *reached = 1;
        co_await NextFrame();
        *reached = 2;
    };
    int reached = 0;
    Node& node = Node::Create("owner");
    const RoutineHandle doomed = node.Add<Plain>().StartRoutine(INNER(&node, &reached));
    bool awaited = false;
    // The watcher sits on a node of its own, since its routine would otherwise be stopped together
    // with the one it waits for.
    Node::Create("watcher").Add<Plain>().StartRoutine([](RoutineHandle other, bool* done) -> Routine {
        co_await other;
        *done = true;
    }(doomed, &awaited));
    RunFrames(3);
    // The line after the destruction still ran, the one after the next wait didn't. Whoever waits
    // for the stopped routine is let go all the same.
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(awaited);
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingKeepsTheWorldPose) {
    EXPECT_TRUE(IsNear(Euler(0, 90, 0) * FORWARD, RIGHT));
    EXPECT_TRUE(IsNear(Euler(90, 0, 0) * FORWARD, -UP));
    // Angles come back between 0 and 360, so -20 reads as 340.
    EXPECT_TRUE(IsNear(EulerAngles(Euler(-20, 200, 35)), {340, 200, 35}, 0.01f));
    // Straight up is the hard case, where the direction looked along and the usual up are the
    // same.
    EXPECT_TRUE(IsNear(LookRotation(UP) * FORWARD, UP));

    Node& parent = Node::Create("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalRotation(Euler(0, 90, 0));
    parent.SetLocalScale(2);
    Node& child = Node::Create("child");
    child.SetLocalPosition({5, 2, 3});
    child.SetParent(&parent);
    // The child is 4 along x from the parent. The parent's forward is x, so that becomes 4 along
    // the local z, halved by the scale of 2.
    EXPECT_TRUE(IsNear(child.LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(IsNear(child.Forward(), FORWARD));
    parent.SetLocalScale(4);
    // The local 2 is now scaled by 4, which puts the child 8 along x from the parent: 1 + 8 = 9.
    EXPECT_TRUE(IsNear(child.Position(), {9, 2, 3}));
}

TEST_F(SceneTest, AClickWithinOneFrameShowsAsBeganThenEnded) {
    Input::Feed::Press(7, {0.25f, 0.25f});
    Input::Feed::Release(7, {0.25f, 0.25f});
    RunFrames();
    ASSERT_TRUE(Input::PointerPressed());
    // The feed takes fractions from the window's top left, while touches are in pixels from the
    // bottom left: 0.25 x 1280 = 320 and 0.75 x 720 = 540.
    EXPECT_EQ(Input::Touches()[0].Position, Vec2(320, 540));
    // The release was fed before the first frame but is held back for the second, so nobody misses
    // the press.
    RunFrames();
    EXPECT_TRUE(Input::PointerReleased());
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(SceneTest, AStallOrAResumeIsOneShortStepAndRealTimeCountsThroughAPause) {
    Node& node = Node::Create("Timer");
    int scaled = 0, real = 0;
    node.Add<Plain>().StartRoutine(Count(&scaled, Seconds(5)));
    node.Get<Plain>()->StartRoutine(Count(&real, RealSeconds(5)));
    Engine::Pause();
    // A frame of 60 seconds while paused moves no game time but does count as real time.
    RunFrames(1, 60);
    EXPECT_EQ(Time::Delta(), 0);
    Engine::Resume();
    RunFrames(1, 60);
    EXPECT_EQ(Time::Delta(), Time::MAX_FRAME_STEP);
    EXPECT_EQ(Time::UnscaledDelta(), Time::MAX_FRAME_STEP);
    EXPECT_NEAR(Time::Now(), Time::MAX_FRAME_STEP, 1e-6);
    EXPECT_EQ(scaled, 1) << "game time moved a quarter second";
    // 120 real seconds would hold many waits of five, yet only one frame ran after the resume.
    EXPECT_EQ(real, 2) << "real time moved two minutes, and a routine resumes at most once a frame";
}
