/*
 * Gives the kinds of buff their effects on production, world speed, weather, taps, plants and
 * skills. The hooks start an effect in `Begin`, advance it in `Update` and undo or pay it out in
 * `End`, while the helpers at the top reach the managers that carry it out. One-off effects such
 * as weather or plant levels need `isSkillCall`, so restoring a buff does not repeat them, whereas
 * multipliers and hold-tap are set again. Weather runs from a queue of start and stop actions that
 * the frames step through.
 */
#include "economy/buffs/BuffKinds.h"

#include <algorithm>
#include <cmath>

#include "data/tables/TableDataManager.h"
#include "economy/production/CoefficientManager.h"
#include "economy/production/LoopActionManager.h"
#include "economy/skills/CoolTimeManager.h"
#include "economy/skills/SkillManager.h"
#include "engine/input/Screen.h"
#include "flow/game/ZQGameManager.h"
#include "flow/input/HoldTapManager.h"
#include "ui/main/UI3D_All.h"
#include "world/effects/GifBoxManager.h"
#include "world/environment/EnvironmentManager.h"

namespace {

constexpr double WEATHER_SECONDS = 10;
constexpr float HALF_A_DAY_MINUTES = 720;
constexpr int GIFT_BOX_COUNT = 6;
constexpr int GIFT_BOXES_PER_SECOND = 2;
/// Far more than any frame of a time warp asks for.
constexpr float MOST_TAPS_PER_FRAME = 1000;

void SetRain(bool isFalling) {
    if (EnvironmentManager::Instance) EnvironmentManager::Instance->PlayRain(isFalling);
}

void SetSnow(bool isFalling) {
    if (EnvironmentManager::Instance) EnvironmentManager::Instance->PlaySnow(isFalling);
}

// At speed 2 the production tick comes every 500 milliseconds instead of 1000. Both managers must
// exist, and the first loop action must be the production tick.
void SetWorldSpeed(double speed) {
    EnvironmentManager::Instance->SetTimeSpeed(static_cast<float>(speed));
    const int productionTick = ZQGameManager::Instance->LoopActionIDs.front();
    LoopActionManager::UpdateInterval(productionTick, TimeSpan::FromMilliseconds(Truncate(1000 / speed)));
}

void ReadyOtherSkills() {
    const auto* skills = TableDataManager::GetEnumeratorOrNull<TableHeader_SkillInfo>();
    if (!skills) return;
    for (const auto& skill : *skills) {
        const int level = SkillManager::GetlLevel(skill.ID);
        if (level == SkillManager::LOCK_KEY) continue;
        // Levels count from 1 and rows from 0, so a skill at level 3 reads row 2.
        const auto* levelData = TableDataManager::GetSkillLevelDataOrNull(skill.ID, level - 1);
        // Passing over the resetting skill itself leaves its own cooldown running.
        if (levelData && levelData->BuffType == Enum_BuffType::ResetSkillCooltime) continue;
        CoolTimeManager::RemoveSkillCoolTime(skill.ID);
    }
    if (UI3D_All::Instance) UI3D_All::Instance->RefreshSkillView();
}

// Null while the player has hold-tap for good.
HoldTapManager* TimedHoldTap() {
    HoldTapManager* manager = HoldTapManager::Instance.Get();
    return manager && manager->CurrentMode() != HoldTapManager::Mode::FullTime ? manager : nullptr;
}

// Truncation turns 0.4 seconds into 0, which would grant hold-tap without end, so the least is 1.
void GrantHoldTap(double seconds) {
    // To the manager, 0 seconds means no end.
    const int wholeSeconds = std::max(Truncate(seconds), 1);
    if (HoldTapManager* manager = TimedHoldTap()) manager->SetMode(HoldTapManager::Mode::TimeLimit, wholeSeconds);
}

} // namespace

// Runs whatever is still queued without the ten-second wait. The stop action comes last, so the
// weather is off afterwards even if the buff ends before its start action has run.
void WeatherBuff::End() {
    while (!proceduralAction.empty()) RunNextAction();
}

// The start action captures `this`, so the buff must stay at one address while it is queued; the
// manager holds buffs by pointer, which keeps that true.
void WeatherBuff::QueueWeather(std::function<void()> start, std::function<void()> stop) {
    proceduralAction.push([this, start = std::move(start)] {
        start();
        nextCallTime = Time::UtcNow().AddSeconds(WEATHER_SECONDS);
    });
    proceduralAction.push(std::move(stop));
}

void WeatherBuff::StepWeather() {
    if (!proceduralAction.empty() && Time::UtcNow() >= nextCallTime) RunNextAction();
}

void WeatherBuff::RunNextAction() {
    // Taken out and popped before the call, so the queue no longer holds the action while it runs.
    const std::function<void()> action = std::move(proceduralAction.front());
    proceduralAction.pop();
    action();
}

void BoostLife::Begin(bool isSkillCall) {
    Buff::Begin(isSkillCall);
    RegisterCoefficients();
    if (isSkillCall) QueueWeather([] { SetRain(true); }, [] { SetRain(false); });
}

void BoostLife::End() {
    DropCoefficients();
    WeatherBuff::End();
}

void BoostLife::Update() {
    Buff::Update();
    StepWeather();
}

void BoostLife::Upgrade(const TableHeader_SkillLevelData* levelData) {
    Buff::Upgrade(levelData);
    // Registering again under the same ID puts the new `Value` in force at once.
    RegisterCoefficients();
}

void BoostLife::RegisterCoefficients() {
    const float coefficient = static_cast<float>(Value);
    CoefficientManager::AddOrUpdateRedTapBuff(ID, coefficient);
    CoefficientManager::AddOrUpdateRedTickBuff(ID, coefficient);
    CoefficientManager::AddOrUpdateStarlightTapBuff(ID, coefficient);
    CoefficientManager::AddOrUpdateStarlightTickBuff(ID, coefficient);
}

void BoostLife::DropCoefficients() {
    CoefficientManager::RemoveRedTapBuff(ID);
    CoefficientManager::RemoveRedTickBuff(ID);
    CoefficientManager::RemoveStarlightTapBuff(ID);
    CoefficientManager::RemoveStarlightTickBuff(ID);
}

void BoostRed::Begin(bool isSkillCall) {
    Buff::Begin(isSkillCall);
    CoefficientManager::AddOrUpdateRedTapBuff(ID, static_cast<float>(Value));
}

void BoostRed::DropCoefficients() {
    CoefficientManager::RemoveRedTapBuff(ID);
}

void AutoTap::Update() {
    Buff::Update();
    // A row with a negative rate would otherwise tap without end.
    if (TapInterval <= 0) return;

    // A world speed that is not finite would never be tapped off, and a huge one is not tapped off in a frame.
    const float step = Time::Delta() * WorldSpeed();
    // With a `Value` of 5 the interval is 0.2, so the stack stops at 200 seconds, enough for 1000
    // taps.
    if (std::isfinite(step)) StackTime = std::min(StackTime + step, MOST_TAPS_PER_FRAME * TapInterval);
    const Vec3 point(Screen::Size() * Vec2(0.1f, 0.8f), 0);
    // A stack of 0.5 at an interval of 0.2 gives two taps and carries 0.1 over to the next frame.
    while (TapInterval <= StackTime) {
        StackTime -= TapInterval;
        ZQGameManager::Instance->ClickScreen(point, true);
    }
}

void AutoTap::Upgrade(const TableHeader_SkillLevelData* levelData) {
    Buff::Upgrade(levelData);
    // The interval was derived at construction, so it must follow the new `Value`, which the base
    // has just stored.
    TapInterval = static_cast<float>(1 / Value);
}

// Leaves out `Buff::Begin`, which would see the raised speed and shorten the warp itself.
void TimeWarp::Begin(bool isSkillCall) {
    if (isSkillCall) SetWorldSpeed(Value);
}

void TimeWarp::End() {
    SetWorldSpeed(1);
}

// `RedTap` is read when the bag ends, so the rate at that moment counts. At 100 red per tap and a
// `Value` of 30, the six boxes hold 500 each and come in pairs after 0, 1 and 2 seconds.
void RedBag::End() {
    const double amount = CoefficientManager::RedTap() * Value / GIFT_BOX_COUNT;
    // Must not capture the buff: the manager destroys it right after `End`, while boxes may still
    // be waiting.
    const auto collect = [](Enum_ResourceType type, double collected) {
        ZQGameManager::Instance->IncreaseLife(type, collected);
    };
    for (int box = 0; box < GIFT_BOX_COUNT; ++box) {
        const int delay = box / GIFT_BOXES_PER_SECOND;
        GifBoxManager::Instance->GenerateResourceGiftBox(Enum_ResourceType::Red, amount, static_cast<float>(delay),
                                                         collect);
    }
}

void ChangeDayNight::Begin(bool isSkillCall) {
    if (isSkillCall) EnvironmentManager::Instance->AddTime(HALF_A_DAY_MINUTES);
}

void ForcePlantUpdate::Begin(bool isSkillCall) {
    if (isSkillCall && UI3D_All::Instance) UI3D_All::Instance->UpgradePlant(Truncate(Value));
}

void ResetSkillCooltime::Begin(bool isSkillCall) {
    if (!isSkillCall) return;
    // The cooldowns go when the snow stops, not when it starts. If the buff ends sooner,
    // `WeatherBuff::End` still runs this, so the reset is not lost.
    const auto finish = [] {
        SetSnow(false);
        ReadyOtherSkills();
    };
    QueueWeather([] { SetSnow(true); }, finish);
}

// `activeSecond` is what was left at construction, so a restored buff grants its remainder and not
// the row's full time.
void HoldTap::Begin(bool) {
    GrantHoldTap(activeSecond);
}

void HoldTap::End() {
    HoldTapManager* manager = TimedHoldTap();
    if (!manager) return;
    manager->SetMode(HoldTapManager::Mode::None, 0);
    manager->ClearHold();
}

void HoldTap::Reschedule(DateTime end) {
    // The end must be stored first, since `RemainingSeconds` reads it.
    Buff::Reschedule(end);
    GrantHoldTap(RemainingSeconds());
}
