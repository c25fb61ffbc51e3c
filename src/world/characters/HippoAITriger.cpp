#include "world/characters/HippoAITriger.h"

#include <array>

#include "engine/core/Time.h"
#include "world/characters/ZQCharacter.h"
#include "world/environment/EnvironmentManager.h"

namespace {

/// The longest a hippo waits for room before it sinks.
constexpr double ROOM_SECONDS = 3;

} // namespace

void HippoAITriger::OnStart() {
    rootCharacter = Owner().Get<ZQCharacter>();
    DefaultPosY = Owner().Position().y;
    // The opposite, so that the first frame starts whatever suits the hour.
    IsPrevDataTime = !EnvironmentManager::Instance->IsDayTime();
    // The routine of the other half of the day would otherwise first be made at dusk or dawn.
    Routine::Reserve(1, [this] { return std::array{Dive(), GoOutside(), Glide(Vec3(0), UP)}; });
}

void HippoAITriger::OnFrame() {
    const bool isDay = EnvironmentManager::Instance->IsDayTime();
    if (!rootCharacter || isDay == IsPrevDataTime) return;
    IsPrevDataTime = isDay;
    StartRoutine(PlayUniqueBehavior());
}

Routine HippoAITriger::PlayUniqueBehavior() {
    return EnvironmentManager::Instance->IsDayTime() ? Dive() : GoOutside();
}

Routine HippoAITriger::Dive() {
    rootCharacter->IsUniqueBehavior = true;
    co_await Seconds(0.1f);
    // Under water it stands fast, so it first draws out of any friend it stands in: a second hippo, often.
    const double giveUp = Time::Now() + ROOM_SECONDS;
    while (rootCharacter->IsInAnother() && Time::Now() < giveUp) co_await NextFrame();
    rootCharacter->SetIsFreeze(true);
    co_await Seconds(0.2f);

    co_await Glide(Position(), -UP);
    rootCharacter->SetAnimationMove(false);
}

Routine HippoAITriger::GoOutside() {
    const Vec3 start = Position();
    rootCharacter->SetAnimationMove(true);
    co_await Seconds(0.2f);

    co_await Glide(start, UP);
    rootCharacter->SetIsFreeze(false);
    rootCharacter->IsUniqueBehavior = false;
}

Routine HippoAITriger::Glide(Vec3 start, Vec3 direction) {
    const bool isSinking = direction.y < 0;
    // A game that starts at night raises a hippo that never sank, and has no puddle to drain.
    if (Wallow && isSinking) Wallow->SetActive(true);
    for (float depth = divingDepth * Time::Delta(); depth < divingDepth; depth += divingDepth * Time::Delta()) {
        Owner().SetPosition(start + direction * depth);
        ShowWallow(isSinking ? depth : divingDepth - depth);
        co_await NextFrame();
    }
    Owner().SetPosition(start + direction * divingDepth);
    if (isSinking) ShowWallow(divingDepth);
    if (Wallow) Wallow->SetActive(isSinking);
}

void HippoAITriger::ShowWallow(float sunk) {
    if (!Wallow) return;
    const float spread = std::sqrt(sunk / divingDepth);
    Wallow->SetLocalPosition(UP * sunk);
    Wallow->SetLocalScale({spread, 1, spread});
}
