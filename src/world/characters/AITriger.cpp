/*
 * Holds what leaders and followers of group behaviours share: marking the figure as taken,
 * starting the leading routine, drawing the next wait and swapping a follower's routine.
 */
#include "world/characters/AITriger.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "world/characters/ZQCharacter.h"

Vec3 AITriger::Position() const {
    return rootCharacter ? rootCharacter->Owner().Position() : Vec3(0);
}

void AITriger::Attach() {
    if (rootCharacter) rootCharacter->IsUniqueBehavior = true;
}

void AITriger::Detach() {
    if (rootCharacter) rootCharacter->IsUniqueBehavior = false;
}

RoutineHandle AITriger::StartUniqueBehavior() {
    // Any other name, an empty one included, starts nothing and gives an empty handle.
    return UniqueBehaviorMethodName == PLAY_UNIQUE_BEHAVIOR ? StartRoutine(PlayUniqueBehavior()) : RoutineHandle();
}

DateTime AITriger::DrawNextCheckTime() const {
    return Time::LocalNow().AddSeconds(Random::Range(MinSecond, MaxSecond));
}

void AIListener::OnStart() {
    rootCharacter = Owner().Get<ZQCharacter>();
}

void AIListener::Detach() {
    if (rootCharacter) rootCharacter->IsUniqueBehavior = false;
}

void AIListener::ReplaceRoutine(Routine routine) {
    // Stopped first, so that the old routine and the new one do not both steer the figure.
    listenerCoroutine.Stop();
    listenerCoroutine = StartRoutine(std::move(routine));
}
