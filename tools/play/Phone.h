#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/Application.h"
#include "engine/Display.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"

class LocalServices;

/// The real game on a simulated phone: a clock of 60 frames a second, fingers, keys, and a screen that is drawn only
/// when asked. Places are fractions of the window from its top left.
class Phone {
public:
    static constexpr double FRAME = 1.0 / 60;

    struct Options {
        std::filesystem::path DataFolder;
        glm::ivec2 Size{1280, 720};
        uint64_t Seed = 1;
        DateTime Start = DateTime::FromDate(2026, 3, 5, 12);
        bool Offline = false;
        /// Seconds by which the device's clock is ahead of the true time.
        double ClockShift = 0;
        bool Development = false;
        /// Where `picture` writes; with none it writes nothing.
        std::filesystem::path PicturesFolder;
        /// Read in order over the local servers' directions, as the game's starter reads them; when one names a
        /// version server, no local servers start.
        std::vector<std::filesystem::path> SettingsFiles;
    };

    explicit Phone(const Options& options);
    ~Phone();

    /// Once the game has quit, only the clock goes on.
    void RunFrame(bool draw = false);
    void Wait(double seconds);

    /// Takes a fifth of a second.
    void Tap(Vec2 place);
    void Hold(Vec2 place, double seconds);
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// One finger that goes up and down over the place.
    void Rub(Vec2 place, double seconds);
    /// Two fingers that end `factor` times as far apart as they began.
    void Pinch(float factor);
    void TurnWheel(Vec2 place, float notches);
    void PressKey(Key key);
    void Type(std::string_view text);

    /// Pauses the game, lets the time pass and resumes it.
    void GoAway(double seconds);
    void ShiftClock(double seconds);
    void SetNetwork(bool connected);
    double ClockShift() const { return clockShift; }
    bool IsOnline() const;
    /// Gives the window a new size, as a player who drags its corner; the game sees it in the next frame.
    void Resize(glm::ivec2 size) { display.Resize(size); }

    /// Runs one frame and gives the whole window, with the border round the picture.
    std::optional<Image> TakeShot();
    FrameStats DrawStats() const { return display.Stats(); }
    DateTime TrueTime() const { return clock.TrueUtcNow(); }
    const std::filesystem::path& PicturesFolder() const { return picturesFolder; }

    /// Longer frames make a slower phone, and a cheaper run.
    double FrameSeconds = FRAME;

private:
    int Frames(double seconds) const;
    void Stroke(double seconds, const std::function<Vec2(float progress)>& path);

    SimulatedClock clock;
    double clockShift = 0;
    std::filesystem::path picturesFolder;
    std::unique_ptr<LocalServices> servers;
    Display display;
    Application application;
};
