/*
 * Drives the game frame by frame on a simulated clock and turns gestures into finger events
 * between the frames. Time passes only in RunFrame, which advances the clock, steps the engine and
 * then settles exchanges, and in GoAway, which leaps. Gestures feed an event first and run frames
 * after it, so that the game can react before the next one.
 */
#include "play/Phone.h"

#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/core/Folders.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/net/Reachability.h"
#include "services/LocalServices.h"
#include "services/ServiceSettings.h"
#include "services/SettleExchanges.h"

namespace {

constexpr int64_t FIRST_FINGER = 0;
constexpr int64_t SECOND_FINGER = 1;

/// Starts them and points the game at them, unless the settings lead elsewhere; then reads the settings. They tell the
/// true simulated time.
std::unique_ptr<LocalServices> StartServers(const Phone::Options& options, const SimulatedClock& clock) {
    std::unique_ptr<LocalServices> servers;
    if (std::ranges::none_of(options.SettingsFiles, Settings::NamesVersionServer)) {
        // The lambda refers to the phone's clock, which outlives the servers because Phone
        // declares `clock` before them.
        servers = std::make_unique<LocalServices>(LocalServices::Options{
            .Folder = options.DataFolder / "services",
            .Tables = Folders::Shipped / "tables",
            .UtcNow = [&clock] { return clock.TrueUtcNow(); },
        });
        servers->Configure(ServiceSettings::Current);
    }
    for (const std::filesystem::path& file : options.SettingsFiles) Settings::Load(file);
    return servers;
}

/// Before the game starts, which may read the clock at once.
double ShiftDevice(SimulatedClock& clock, double seconds) {
    clock.ShiftDevice(seconds);
    return seconds;
}

} // namespace

// Members are built in the order of the header: the clock is shifted before the servers start, and
// the settings are read before the display and the application exist.
Phone::Phone(const Options& options)
    : clock(options.Start),
      clockShift(ShiftDevice(clock, options.ClockShift)),
      picturesFolder(options.PicturesFolder),
      servers(StartServers(options, clock)),
      display({.Title = "Skyvine", .Size = options.Size, .Offscreen = true}),
      application({.DataFolder = options.DataFolder, .Development = options.Development, .Scripted = true}) {
    Random::Seed(options.Seed);
    SetNetwork(!options.Offline);
}

// Defined here because the header only declares LocalServices, and deleting it needs the full
// type.
Phone::~Phone() = default;

void Phone::RunFrame(bool draw) {
    clock.Advance(FrameSeconds);
    if (Engine::IsQuitting()) return;
    if (draw) {
        Engine::Step(FrameSeconds, [this] { display.Draw(); });
        if (display.Open()) display.GetWindow().Present();
    } else {
        Engine::Step(FrameSeconds);
    }
    SettleExchanges();
}

// Rounds to the nearest frame, but gives any positive time at least one. At 60 frames a second
// 0.05 s is 3 frames and 0.001 s is 1; zero or less is none.
int Phone::Frames(double seconds) const {
    return seconds > 0 ? std::max(1, Truncate(std::round(seconds / FrameSeconds))) : 0;
}

void Phone::Wait(double seconds) {
    for (int frame = Frames(seconds); frame > 0; --frame) RunFrame();
}

void Phone::Tap(Vec2 place) {
    Input::Feed::Press(FIRST_FINGER, place);
    Wait(0.05);
    Input::Feed::Release(FIRST_FINGER, place);
    Wait(0.15);
}

void Phone::Hold(Vec2 place, double seconds) {
    Drag(place, place, seconds);
}

void Phone::Drag(Vec2 from, Vec2 to, double seconds) {
    Stroke(seconds, [&](float progress) { return Lerp(from, to, progress); });
}

void Phone::Rub(Vec2 place, double seconds) {
    // Up and down at an even speed that no render size slows below what breaks a hold.
    constexpr float REACH = 0.05f;
    constexpr float PIXELS_PER_FRAME = 8;
    // The way per frame, in window heights. At 720 pixels 8 / 720 = 0.011 is less than 0.1 / 7 =
    // 0.014, so a sweep takes 7 frames; at 400 pixels 0.02 wins and it takes 5.
    const float step = std::max(2 * REACH / 7, PIXELS_PER_FRAME / std::max(Screen::Size().y, 1.0f));
    const float frames = static_cast<float>(Frames(seconds));
    Stroke(seconds, [&](float progress) {
        // Counted in sweeps. Starting at 0.5 puts the finger on the place itself: the wave is 0
        // there, -1 (the top) at 1 and +1 (the bottom) at 2.
        const float travelled = 0.5f + progress * frames * step / (2 * REACH);
        const float wave = 2 * std::abs(travelled - 2 * std::floor(travelled / 2) - 1) - 1;
        return place + Vec2(0, REACH * wave);
    });
}

void Phone::Stroke(double seconds, const std::function<Vec2(float progress)>& path) {
    Input::Feed::Press(FIRST_FINGER, path(0));
    RunFrame();
    // With no frames the loop is skipped, and so is the division by zero.
    for (int frame = 1, frames = Frames(seconds); frame <= frames; ++frame) {
        Input::Feed::Move(FIRST_FINGER, path(static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrame();
    }
    Input::Feed::Release(FIRST_FINGER, path(1));
    Wait(0.05);
}

void Phone::Pinch(float factor) {
    const int frames = Frames(0.5);
    const Vec2 center(0.5f, 0.45f);
    // The wider end of the gesture lies 0.25 from the center, so the fingers stay in the window:
    // factor 2 goes from 0.125 to 0.25, factor 0.5 from 0.25 to 0.125.
    const Vec2 start(0.25f / std::max(factor, 1.0f), 0);
    const auto feed = [&](auto event, Vec2 reach) {
        event(FIRST_FINGER, center - reach);
        event(SECOND_FINGER, center + reach);
        RunFrame();
    };
    feed(Input::Feed::Press, start);
    for (int frame = 1; frame <= frames; ++frame) {
        feed(Input::Feed::Move, Lerp(start, start * factor, static_cast<float>(frame) / frames));
    }
    feed(Input::Feed::Release, start * factor);
    RunFrame();
}

void Phone::TurnWheel(Vec2 place, float notches) {
    Input::Feed::Move(FIRST_FINGER, place);
    Input::Feed::TurnWheel(notches);
    Wait(0.5);
}

void Phone::PressKey(Key key) {
    Input::Feed::SetKey(key, true);
    Wait(0.05);
    Input::Feed::SetKey(key, false);
    Wait(0.15);
}

void Phone::Type(std::string_view text) {
    Input::Feed::Type(text);
    Wait(0.1);
}

void Phone::GoAway(double seconds) {
    Engine::Pause();
    // The whole absence passes in one leap without a frame, so an hour costs no more than a
    // second.
    clock.Advance(seconds);
    Engine::Resume();
    RunFrame();
}

void Phone::ShiftClock(double seconds) {
    clock.ShiftDevice(seconds);
    // Kept as a total, so that a later launch can start with the same shift.
    clockShift += seconds;
}

void Phone::SetNetwork(bool connected) {
    Reachability::SetDisconnected(!connected);
}

bool Phone::IsOnline() const {
    return !Reachability::IsDisconnected();
}

std::optional<Image> Phone::TakeShot() {
    if (!display.Open()) return std::nullopt;
    RunFrame(true);
    return Display::CaptureWindow();
}
