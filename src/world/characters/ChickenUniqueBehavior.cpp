/*
 * Runs a scene shared by hens and chicks through static state, with at most one leader at a time.
 * A hen's `OnFrame` waits for her time and calls `AttachTriger`, which marks her and starts her
 * routine; the routine moves her and broadcasts, and the chicks answer by walking after her. At
 * its end the routine detaches its hen, which releases the followers too. A change between day and
 * night stops the scene from outside.
 */
#include "world/characters/ChickenUniqueBehavior.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "world/characters/ZQCharacter.h"
#include "world/environment/EnvironmentManager.h"

namespace {

constexpr float FOLLOW_INTERVAL = 0.5f;
/// From this far behind, a chick hurries.
constexpr float HURRY_DISTANCE = 1;
constexpr int FOLLOW_STEPS_PER_CHEEP = 601;
constexpr float NEST_SPACING_DEGREES = 30;
constexpr float NEST_RADIUS = 0.5f;

} // namespace

void ChickenUniqueBehavior::AttachTriger(AITriger& triger) {
    if (BossChicken) return;
    BossChicken = triger;
    triger.Attach();
    // The routine's broadcasts find the leader through `BossChicken`, so that must be set before
    // it starts.
    CurrentCoroutine = triger.StartUniqueBehavior();
}

void ChickenUniqueBehavior::DetachTriger(AITriger& triger) {
    // Compared by node, so a hen that is not leading cannot end another's scene.
    if (!BossChicken || &BossChicken->Owner() != &triger.Owner()) return;
    BossChicken->Detach();
    BossChicken = nullptr;
    // The routines call this as their own last step, so no `Stop` is asked for here;
    // `StopCurrentCoroutine` does that beforehand.
    CurrentCoroutine = {};
    for (AIListener* follower : listener) {
        if (follower) follower->Detach();
    }
}

void ChickenUniqueBehavior::StopCurrentCoroutine() {
    if (!BossChicken || !CurrentCoroutine) return;
    CurrentCoroutine.Stop();
    DetachTriger(*BossChicken);
}

void ChickenUniqueBehavior::AttachListener(AIListener& follower) {
    listener.emplace_back(follower);
}

void ChickenUniqueBehavior::BroadcastAction() {
    for (AIListener* follower : listener) {
        if (follower) follower->UpdateBehaviour();
    }
}

void ChickenUniqueBehavior::BrodcastActionAround() {
    if (!BossChicken) return;
    float angle = 0;
    for (AIListener* follower : listener) {
        if (!follower) continue;
        // The first follower gets 30 degrees from the leader's forward, the second 60; twelve fill
        // the circle, and a thirteenth shares the first one's spot. Followers that are gone take
        // no angle, so they leave no gap.
        angle += NEST_SPACING_DEGREES;
        const Vec3 direction = Normalized(AngleAxis(angle, UP) * BossChicken->Owner().Forward());
        // The overload with a target belongs to the chick's class, not to `AIListener`.
        if (auto* chick = dynamic_cast<ChickenAIListener*>(follower)) {
            chick->UpdateBehaviour(BossChicken->Position() + direction * NEST_RADIUS);
        }
    }
}

void ChickenUniqueBehavior::Clear() {
    BossChicken = nullptr;
    CurrentCoroutine = {};
    listener.clear();
}

void ChickenAITriger::OnStart() {
    rootCharacter = Owner().Get<ZQCharacter>();
    UniqueBehaviorMethodName = PLAY_UNIQUE_BEHAVIOR;
    NextCheckTime = DrawNextCheckTime();
    IsPrevDayTime = EnvironmentManager::Instance->IsDayTime();
    Routine::Reserve(1, [this] { return std::array{RunAround(), SleepTight(), LeadUntilArrival()}; });
    if (const PatrolPointManager* patrols = PatrolPointManager::Instance) {
        walk.reserve(patrols->ChickenPatrolPoints.size());
        // Back to the first point at the end.
        route.reserve(patrols->ChickenPatrolPoints.size() + 1);
    }
}

void ChickenAITriger::OnFrame() {
    if (!rootCharacter) return;
    if (const bool isDay = EnvironmentManager::Instance->IsDayTime(); isDay != IsPrevDayTime) {
        IsPrevDayTime = isDay;
        ChickenUniqueBehavior::StopCurrentCoroutine();
        // With the leader gone and the wait cut to now, the check below can start the scene for
        // the new time of day in this same frame.
        NextCheckTime = Time::LocalNow();
    }

    if (rootCharacter->IsUniqueBehavior || ChickenUniqueBehavior::BossChicken) {
        // Moving the due time along with the clock freezes the wait: 100 seconds left when a scene
        // starts are still about 100 when it ends.
        NextCheckTime = NextCheckTime.AddSeconds(Time::Delta());
    } else if (NextCheckTime <= Time::LocalNow()) {
        NextCheckTime = DrawNextCheckTime();
        ChickenUniqueBehavior::AttachTriger(*this);
    }
}

void ChickenAITriger::Attach() {
    AITriger::Attach();
    if (rootCharacter) rootCharacter->BoostSpeed(true, SpeedBoostFactor, true);
}

void ChickenAITriger::Detach() {
    AITriger::Detach();
    if (rootCharacter) rootCharacter->BoostSpeed(false, 1, true);
}

Routine ChickenAITriger::PlayUniqueBehavior() {
    return EnvironmentManager::Instance->IsDayTime() ? RunAround() : SleepTight();
}

Routine ChickenAITriger::RunAround() {
    walk = PatrolPointManager::Instance->ChickenPatrolPoints;
    PatrolPointManager::IndexesFromNearest(walk, Position(), route);
    // A route of 2, 0, 1 becomes 2, 0, 1, 2; an empty one has no front to repeat.
    if (!route.empty()) route.push_back(route.front());

    rootCharacter->PlayVoice();
    for (int index : route) {
        rootCharacter->MoveTo_All(walk[index]->Position());
        ChickenUniqueBehavior::BroadcastAction();
        co_await LeadUntilArrival();
    }
    ChickenUniqueBehavior::DetachTriger(*this);
}

Routine ChickenAITriger::SleepTight() {
    // Without a nest she sleeps where she is.
    if (const Node* nest = PatrolPointManager::Instance->ChickenNest) rootCharacter->MoveTo_All(nest->Position());
    co_await LeadUntilArrival();

    rootCharacter->SetAnimationMove(false);
    ChickenUniqueBehavior::BrodcastActionAround();
    while (!EnvironmentManager::Instance->IsDayTime()) co_await NextFrame();
    ChickenUniqueBehavior::DetachTriger(*this);
}

Routine ChickenAITriger::LeadUntilArrival() {
    // `IsMoving` is first read half a second after the order to walk; a hen that is not moving by
    // then counts as arrived.
    co_await Seconds(FOLLOW_INTERVAL);
    while (rootCharacter->IsMoving) {
        ChickenUniqueBehavior::BroadcastAction();
        co_await Seconds(FOLLOW_INTERVAL);
    }
}

void ChickenAIListener::OnStart() {
    AIListener::OnStart();
    ChickenUniqueBehavior::AttachListener(*this);
}

void ChickenAIListener::Detach() {
    AIListener::Detach();
    if (rootCharacter) rootCharacter->BoostSpeed(false, 1, true);
}

void ChickenAIListener::UpdateBehaviour() {
    if (const AITriger* leader = ChickenUniqueBehavior::BossChicken) UpdateBehaviour(leader->Position());
}

void ChickenAIListener::UpdateBehaviour(Vec3 target) {
    if (!rootCharacter) return;
    rootCharacter->IsUniqueBehavior = true;
    rootCharacter->MoveTo_All(target);
    rootCharacter->BoostSpeed(glm::distance(Owner().Position(), target) >= HURRY_DISTANCE, SpeedBoostFactor, true);
    // About one order in six hundred; at two orders a second, that is a cheep every five minutes
    // or so from each chick.
    if (Random::Range(0, FOLLOW_STEPS_PER_CHEEP) == 0) rootCharacter->PlayVoice();
}
