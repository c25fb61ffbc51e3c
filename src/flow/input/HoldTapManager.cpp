/*
 * Turns a held finger into repeated screen taps while a mode is active. CheckStart claims the
 * finger, AddHoldTime saves up time, and OnFrame spends it at one ClickScreen per interval until
 * ClearHold ends the hold.
 */
#include "flow/input/HoldTapManager.h"

#include <limits>

#include "data/tables/CommonConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "flow/game/ZQGameManager.h"

void HoldTapManager::OnAwake() {
    if (!Instance) Instance = this;
    ClearHold();
}

void HoldTapManager::OnStart() {
    const float tapsPerSecond = CommonConfig::GetValue<float>(TableEnum_CommonConfig::HoldTapMaxCount);
    // Ten taps a second give 0.1; zero or less gives infinity, which no finite hold time reaches.
    TAP_INTERVAL = tapsPerSecond > 0 ? 1 / tapsPerSecond : std::numeric_limits<float>::infinity();
    Log::Info("Hold Interval {}", TAP_INTERVAL);
}

void HoldTapManager::OnFrame() {
    if (!isCheckStart || mode == Mode::None) return;
    if (mode == Mode::TimeLimit && endTime <= Time::UtcNow()) {
        mode = Mode::None;
        ClearHold();
        return;
    }
    // A hold time of 0.25 at 0.1 makes two taps and keeps 0.05 for later. Without a touch the time
    // is still used up.
    for (; TAP_INTERVAL <= holdTime; holdTime -= TAP_INTERVAL) {
        if (Input::Touches().empty() || !ZQGameManager::Instance) continue;
        ZQGameManager::Instance->ClickScreen(Vec3(Input::Touches().front().Position, 0), false);
    }
}

void HoldTapManager::SetMode(Mode newMode, int activeSecond) {
    // Once FullTime is set, no later mode can replace it.
    if (mode == Mode::FullTime) return;
    mode = newMode;
    endTime = activeSecond != 0 ? Time::UtcNow().AddSeconds(activeSecond) : DateTime();
}

bool HoldTapManager::CheckStart(int fingerID) {
    const bool starts = !isCheckStart && mode != Mode::None;
    if (starts) {
        StartFingerID = fingerID;
        isCheckStart = true;
    }
    Log::Info("Start Hold at AutoTap {}", starts);
    return starts;
}

void HoldTapManager::AddHoldTime(float time) {
    if (mode != Mode::None) holdTime += time;
}

void HoldTapManager::ClearHold() {
    isCheckStart = false;
    holdTime = 0;
    StartFingerID = -1;
    Log::Info("ClearHold at AutoTap");
}
