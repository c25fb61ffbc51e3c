#pragma once

#include <functional>
#include <string_view>

#include "engine/core/DateTime.h"

/// The popups about ending the game, which the title scene and the main scene share.
struct Notices {
    /// Whether the device's clock is more than a minute off the reference. "Never" is off nothing.
    static bool IsDeviceClockOff(DateTime reference);
    /// A device clock more than a minute off the reference ends the game.
    static void CheckDeviceClock(DateTime reference);
    /// Acts on what the login has told: a forced update, a ban, a bought hold-tap.
    static void ApplyServerLogin();
    /// Its texts are fixed, since the tables may be what is missing.
    static void ShowDataError();
    static void AskToQuit(std::string_view colorTag, std::function<void()> onYes);
};
