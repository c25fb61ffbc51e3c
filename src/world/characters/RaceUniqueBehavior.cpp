/*
 * Runs a race in timed phases: a tree's trigger comes due, becomes the one RootPlant and starts a
 * routine that gathers the runners, lets them go and, after RACE_TIME, detaches them. The clock
 * alone drives the phases, so a runner that is late for the start is sent off with the rest.
 * Runners enter the shared list when they start and find their course through RootPlant, which
 * therefore has to be set before the broadcasts and cleared after the race. Each broadcast
 * replaces the routine that a runner was following.
 */
#include "world/characters/RaceUniqueBehavior.h"

#include <algorithm>
#include <array>

#include "data/text/LocalLanguageManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/characters/ZQCharacter.h"
#include "world/units/IGSkyvine.h"

namespace {

constexpr float LAP_GATHER_SECONDS = 10;
constexpr float COURSE_GATHER_SECONDS = 15;
/// The start line is far away, so the runners go there this much faster than they race.
constexpr float GATHER_HASTE = 3;
// The lower bound of the boost drawn for each leg; the upper one is the runner's SpeedBoostFactor.
constexpr float SLOWEST_BOOST = 1.3f;
// A course with fewer points is not run at all, which also keeps the index arithmetic on its size
// away from zero.
constexpr size_t FEWEST_POINTS = 3;
// How near counts as there.
constexpr float AT_POINT = 0.2f;
constexpr float AT_START_LINE = 0.1f;

/// Only ever given a literal, so the toast keeps a view of the key: a captured string would not fit inside the toast's
/// function, which would then take memory from the heap in the middle of quiet play.
void Announce(std::string_view key) {
    if (UI_Popup::Instance)
        UI_Popup::Instance->ShowToast([key] { return LocalLanguageManager::GetLocalString(key); }, true);
}

} // namespace

void RaceAITriger::OnStart() {
    UniqueBehaviorMethodName = PLAY_UNIQUE_BEHAVIOR;
    NextCheckTime = DrawNextCheckTime();
    rootTree = Owner().Get<IGSkyvine>();
    if (rootTree) PatrolPoints = PatrolPointManager::Instance->Tree02PatrolPoints;
    Routine::Reserve(1, [this] { return PlayUniqueBehavior(); });
    Log::Info("PlayUniqueBehavior{}", NextCheckTime.ToString());
}

void RaceAITriger::OnFrame() {
    // While a race holds RootPlant no trigger looks at its time, so one that falls due meanwhile
    // waits until the race is over.
    if (RaceUniqueBehavior::RootPlant || !rootTree) return;
    if (IsAction) {
        NextCheckTime = NextCheckTime.AddSeconds(Time::Delta());
    } else if (NextCheckTime <= Time::LocalNow()) {
        // Drawn before the race starts, so the interval to the next race counts from the start of
        // this one, not from its end.
        NextCheckTime = DrawNextCheckTime();
        RaceUniqueBehavior::AttachTriger(*this);
    }
}

void RaceAITriger::Attach() {
    IsAction = true;
    rootTree->PlayPop();
}

// Grade 6 still runs laps and grade 7 is the first to take the long course. False without a tree.
bool RaceAITriger::IsChangeStartLine() const {
    return rootTree && rootTree->ModelGrade() > TREE_NEAR_GRADE;
}

// Counted from the announcement, the runners are sent to the start after 0.6 seconds, let go at
// about 10.6 for laps or 15.6 for the long course, and detached 90 seconds after that.
Routine RaceAITriger::PlayUniqueBehavior() {
    Announce("event_race");
    rootTree->PlayPop();
    co_await Seconds(0.2f);
    rootTree->PlayPop();
    co_await Seconds(0.4f);

    rootTree->PlayPop();
    RaceUniqueBehavior::BroadcastReay();
    co_await Seconds(IsChangeStartLine() ? COURSE_GATHER_SECONDS : LAP_GATHER_SECONDS);

    rootTree->PlayPop();
    Announce("event_race_go");
    RaceUniqueBehavior::BroadcastGO();
    co_await Seconds(RaceUniqueBehavior::RACE_TIME);

    rootTree->PlayPop();
    RaceUniqueBehavior::DetachTriger(*this);
}

void RaceAIListener::OnStart() {
    AIListener::OnStart();
    if (rootCharacter) {
        // Attached first, so that the number of routines reserved below counts this runner too.
        RaceUniqueBehavior::AttachListener(*this);
        // A race sends every runner at once, each on one course and one leg of it at a time.
        Routine::Reserve(RaceUniqueBehavior::Listener.size(), [this] {
            return std::array{GoTo(Vec3(0), 1, false, 0), RunCatArtifact(), RunTreeAround()};
        });
    }
    // Room for the longer of the two courses, so that copying either one at the start of a race
    // needs no new memory.
    if (const PatrolPointManager* patrols = PatrolPointManager::Instance)
        course.reserve(std::max(patrols->Tree02PatrolPoints.size(), patrols->RacePatrolPoints.size()));
}

void RaceAIListener::Detach() {
    // Stopped before the speed is reset, since the next leg of a running routine would boost it
    // again.
    listenerCoroutine.Stop();
    if (rootCharacter) rootCharacter->BoostSpeed(false, 1, true);
    AIListener::Detach();
}

void RaceAIListener::Ready() {
    listenerCoroutine.Stop();
    // Keeps a wandering figure from picking a random place of its own while it should gather or
    // race.
    rootCharacter->IsUniqueBehavior = true;
    const RaceAITriger* race = RaceUniqueBehavior::RootPlant;
    if (!race || race->PatrolPoints.empty()) return;
    ReplaceRoutine(GoTo(race->PatrolPoints.front()->Position(), SpeedBoostFactor, true, AT_POINT));
}

void RaceAIListener::Ready(Vec3 startPoint) {
    rootCharacter->IsUniqueBehavior = true;
    // With the default factor of 3 this is 3 * 3 = 9 times the figure's base speed.
    ReplaceRoutine(GoTo(startPoint, SpeedBoostFactor * GATHER_HASTE, true, AT_START_LINE));
}

void RaceAIListener::UpdateBehaviour() {
    rootCharacter->IsUniqueBehavior = true;
    const RaceAITriger* race = RaceUniqueBehavior::RootPlant;
    // Replaces the walk to the start, so a runner that has not arrived sets off from wherever it
    // is.
    ReplaceRoutine(race && race->IsChangeStartLine() ? RunCatArtifact() : RunTreeAround());
}

int RaceAIListener::GetNearIndex(const PatrolPointManager::Points& points, std::vector<int>& indexes) const {
    PatrolPointManager::IndexesFromNearest(points, Owner().Position(), indexes);
    return indexes.empty() ? -1 : indexes.front();
}

// Always waits a frame: for a runner off the mesh every leg is over at once, and the laps would never yield.
Routine RaceAIListener::GoTo(Vec3 point, float boost, bool isAutoBraking, float closeEnough) {
    rootCharacter->BoostSpeed(true, boost, isAutoBraking);
    rootCharacter->MoveTo_All(point);
    // The leg ends when the figure stops moving or comes within closeEnough; without a live agent
    // the remaining distance reads 0, which ends it as well.
    do {
        co_await NextFrame();
    } while (rootCharacter->IsMoving && rootCharacter->AgentRemainingDistance() > closeEnough);
}

Routine RaceAIListener::RunLeg(Vec3 point) {
    // Drawn anew for each leg, between 1.3 and 3 by default, so the lead can change during a race.
    // Braking is off because another leg usually follows.
    return GoTo(point, Random::Range(SLOWEST_BOOST, SpeedBoostFactor), false, AT_POINT);
}

Routine RaceAIListener::RunTreeAround() {
    if (!RaceUniqueBehavior::RootPlant) co_return;
    course = RaceUniqueBehavior::RootPlant->PatrolPoints;
    if (course.size() < FEWEST_POINTS) co_return;
    // Starts at 1 because the runners gathered at point 0; four points give 1, 2, 3, 0, 1 and so
    // on. The loop has no end of its own: Detach stops it.
    for (size_t leg = 1;; ++leg) co_await RunLeg(course[leg % course.size()]->Position());
}

Routine RaceAIListener::RunCatArtifact() {
    course = PatrolPointManager::Instance->RacePatrolPoints;
    if (course.size() < FEWEST_POINTS) co_return;
    // Checked only between legs; a leg under way at the deadline is cut short by Detach when the
    // trigger ends the race.
    const DateTime deadline = Time::LocalNow().AddSeconds(RaceUniqueBehavior::RACE_TIME);
    // The course is run out and back. With four points turn is 3, and legs 1 to 6 visit points 1,
    // 2, 3, 2, 1, 0.
    const int turn = static_cast<int>(course.size()) - 1;
    for (int leg = 1; leg <= 2 * turn && Time::LocalNow() <= deadline; ++leg) {
        co_await RunLeg(course[turn - std::abs(turn - leg)]->Position());
    }
}

void RaceUniqueBehavior::AttachTriger(RaceAITriger& triger) {
    if (RootPlant) return;
    // Set before the routine starts, because the routine's broadcasts and the runners look up the
    // race through it.
    RootPlant = triger;
    triger.Attach();
    CurrentCoroutine = triger.StartUniqueBehavior();
}

void RaceUniqueBehavior::DetachTriger(RaceAITriger& triger) {
    // A trigger is recognised by the node it sits on, so one whose race is not running cannot end
    // another's.
    if (!RootPlant || &RootPlant->Owner() != &triger.Owner()) return;
    RootPlant->Detach();
    RootPlant = nullptr;
    for (AIListener* runner : Listener) {
        if (runner) runner->Detach();
    }
}

void RaceUniqueBehavior::AttachListener(AIListener& runner) {
    Listener.emplace_back(runner);
}

void RaceUniqueBehavior::BroadcastReay() {
    // Runners that are gone leave the list first, so that lanes are dealt to the living only and
    // the calls below need no null check.
    std::erase_if(Listener, [](const Handle<AIListener>& runner) { return !runner; });
    const PatrolPointManager::Points& line = PatrolPointManager::Instance->RaceStartLine;
    const bool linesUp = RootPlant && RootPlant->IsChangeStartLine() && line.size() >= 2;

    for (size_t lane = 0; lane < Listener.size(); ++lane) {
        auto* runner = dynamic_cast<RaceAIListener*>(Listener[lane].Get());
        if (linesUp && runner) {
            // Spreads the runners evenly from the first end of the line: four stand at 0, 0.25,
            // 0.5 and 0.75 of its length, and the second end stays free.
            const float share = static_cast<float>(lane) / static_cast<float>(Listener.size());
            runner->Ready(Lerp(line[0]->Position(), line[1]->Position(), share));
        } else {
            Listener[lane]->Ready();
        }
    }
}

void RaceUniqueBehavior::BroadcastGO() {
    // A runner may have gone since the gathering, hence the check for null.
    for (AIListener* runner : Listener) {
        if (runner) runner->UpdateBehaviour();
    }
}

void RaceUniqueBehavior::Clear() {
    // The routine is stopped before the state is cleared, so that it cannot go on to broadcast or
    // to end a race that no longer exists.
    std::exchange(CurrentCoroutine, {}).Stop();
    if (RootPlant) RootPlant->IsAction = false;
    RootPlant = nullptr;
    Listener.clear();
}
