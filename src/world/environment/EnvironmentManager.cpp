/*
 * Turns the sun's angle into a clock and lets the garden follow it. OrbitLight calls
 * GetTimeToAngle, which sets hour and minute, counts the days and tints the sunlight. Late in each
 * frame CheckDayAndNight compares the hour with the last known state and, on a change, switches
 * objects, shadows, lighting and music. The speed methods and AddTime act on the sun, and the
 * clock follows by the same path.
 */
#include "world/environment/EnvironmentManager.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Light.h"
#include "flow/game/ZQGameManager.h"
#include "flow/tutorial/Intro_Environment.h"
#include "ui/main/UI_All.h"
#include "world/environment/BGManager.h"
#include "world/environment/MaterialManager.h"
#include "world/environment/OrbitLight.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

constexpr float MINUTES_PER_DAY = 1440;
constexpr float MINUTES_PER_JUMP = 10;
constexpr float MUSIC_VOLUME = 0.7f;
/// How much the garden shines of itself.
constexpr float DAY_LIGHTING = 0.05f;
constexpr float NIGHT_LIGHTING = 1;

} // namespace

void EnvironmentManager::OnAwake() {
    Instance = this;
    ActiveIntroBaseGround(true);
}

void EnvironmentManager::Initialize() {
    // Forced, because the fields start at noon and at day, so a plain check would see no change
    // and set nothing up.
    CheckDayAndNight(true);
    MaterialManager::Instance->ChangeSkyColor(Color(1), true);
}

void EnvironmentManager::CheckDayAndNight(bool isforce) {
    const bool isDay = IsDayTime();
    if (isDay == Prev_IsDayTime && !isforce) return;

    BGManager::Instance->ActiveDayObjects(isDay);
    if (ZQGameManager::Instance) ZQGameManager::Instance->OnDayTimeChange();
    Prev_IsDayTime = isDay;

    DirectionalLight->Shadows = isDay ? Light::ShadowMode::Soft : Light::ShadowMode::None;
    MaterialManager::Instance->SetMainMaterialsLightingFactor(isDay ? DAY_LIGHTING : NIGHT_LIGHTING);
    ZQKilnSoundPlayer& sound = *ZQKilnSoundPlayer::Instance;
    if (isDay) {
        sound.PlayOnDawn();
        sound.ChangeBGM(ZQKilnSoundPlayer::eBGM::Spring, MUSIC_VOLUME, 1.5f);
    } else {
        sound.PlayOnTwilight();
        sound.ChangeBGM(ZQKilnSoundPlayer::eBGM::Night, MUSIC_VOLUME, 2);
    }
    if (UI_All::Instance) UI_All::Instance->RefreshTopStatus();
}

void EnvironmentManager::GetTimeToAngle(float degree) {
    // The sun is up again, so the next midnight may count a new day.
    if (degree > 0) isCheckThirdQuadrant = false;
    // 90 degrees gives 90 * 4 + 360 = 720, which is 12:00; -45 counts as 315 and gives 1620, which
    // wraps to 180, or 3:00.
    totalMinutes = (degree > 0 ? degree : degree + 360) * ANGLE_BY_MINUTE + OFFSET_MINUTE;
    if (totalMinutes > MINUTES_PER_DAY) {
        totalMinutes -= MINUTES_PER_DAY;
        // Each call between midnight and sunrise comes through here, so the flag lets only the
        // first one advance the day.
        if (!std::exchange(isCheckThirdQuadrant, true)) AdvanceDay();
    }
    Hour = Truncate(totalMinutes) / 60;
    Minute = Truncate(totalMinutes) % 60;
    SetAmbientByTime(totalMinutes / 60);
}

void EnvironmentManager::AdvanceDay() {
    if (++Day <= MAX_DAY) return;
    Day = 1;
    CurrentSeason = static_cast<Season>((ToInt(CurrentSeason) + 1) % ToInt(Season::Max));
}

void EnvironmentManager::SetAmbientByTime(float nowHour) {
    const auto isLater = [&](const AmbientColorByTime& entry) { return entry.Time > Truncate(nowHour); };
    // With entries at 6 and 12, a time of 9:30 finds 12 as the next and 6 as the previous, a
    // weight of 3.5 / 6 or about 0.58.
    const auto next = std::ranges::find_if(TimeDateSet, isLater);
    // Past the last entry the light keeps the colour it had.
    if (TimeDateSet.size() < 2 || next == TimeDateSet.end()) return;

    const AmbientColorByTime& previous = next == TimeDateSet.begin() ? TimeDateSet.back() : *(next - 1);
    const Color color = GetAmbientColor(previous.Time, next->Time, previous.AmbientColor, next->AmbientColor, nowHour);
    DirectionalLight->Color = color;
    DirectionalLight->Intensity = Light::DAYLIGHT;

    // The sunlight follows each call, but the sky changes only with the hour, which the caller
    // must have set by now.
    if (Hour == PrevHour) return;
    MaterialManager::Instance->ChangeSkyColor(color, false);
    PrevHour = Hour;
    MaterialManager::Instance->ChangeSkyMaterial(Hour);
}

Color EnvironmentManager::GetAmbientColor(int time1, int time2, Color color1, Color color2, float nowTime) {
    const int span = time1 == time2 ? 1 : time2 - time1;
    return {Lerp(Vec3(color1), Vec3(color2), (nowTime - static_cast<float>(time1)) / static_cast<float>(span)), 1};
}

void EnvironmentManager::SetTimeSpeed(float speed) {
    // At the default 0.01 degrees a second a full turn, one day of the clock, takes 36000 seconds
    // or ten hours.
    SunLight->speed = DEFAULTTIMESPEED * speed;
    TimeSpeedFactor = speed;
}

void EnvironmentManager::ResetTimeSpeed() {
    SunLight->speed = DEFAULTTIMESPEED;
}

void EnvironmentManager::AddTime(float minute) {
    StartRoutine(HurrySun(minute));
}

Routine EnvironmentManager::HurrySun(float minutes) {
    // Counted in jumps, since a float of many minutes no longer drops by one; a time that is not finite passes none.
    const int jumps = std::isfinite(minutes) ? Truncate(std::ceil(minutes / MINUTES_PER_JUMP)) : 0;
    // 95 minutes make ten jumps, so the sun moves on by 100; zero or less makes none. The wait
    // between jumps lets OrbitLight report angles on the way, whereas a whole day turned at once
    // would end at the same angle and count no new day.
    for (int jump = 0; jump < jumps; ++jump) {
        SunLight->Rotate_AddTime(MINUTES_PER_JUMP);
        co_await Seconds(0.01f);
    }
}

void EnvironmentManager::PlayRain(bool isPlay) {
    if (effectRain) effectRain->SetActive(isPlay);
}

void EnvironmentManager::PlaySnow(bool isPlay) {
    if (effectSnow) effectSnow->SetActive(isPlay);
}

void EnvironmentManager::ActiveIntroBaseGround(bool flag) {
    if (IntroBaseGround) IntroBaseGround->Owner().SetActive(flag);
}

void EnvironmentManager::CheckBackround_BySVGrade(int SVGrade) {
    if (SVGrade > 1) ActiveIntroBaseGround(false);
}
