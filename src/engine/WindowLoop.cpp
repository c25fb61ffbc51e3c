/*
 * Turns SDL events into input for the engine, and steps, presents and paces frames until the game
 * quits. Each round empties the event queue, takes over a changed window size or vertical sync,
 * steps the engine by the real time since the last step, shows the picture and sleeps. A minimised
 * window is still polled but gets no frames. The display must be open beforehand, because the loop
 * holds a reference to its window.
 */
#include "engine/WindowLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace {

// The pointer ID under which the mouse shares the input feed with SDL's fingers.
constexpr int64_t MOUSE = -1;
constexpr int MINIMISED_POLL_MILLISECONDS = 250;

// Scancodes name places on the keyboard, not letters, so W, A, S and D stay together on other
// layouts.
constexpr std::pair<SDL_Scancode, Key> KEYS[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_GRAVE, Key::BackQuote},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_T, Key::T},
    {SDL_SCANCODE_W, Key::W},
};

class WindowLoop {
public:
    explicit WindowLoop(Display& display) : display(display), window(display.GetWindow()) {}

    void Run() {
        const std::function<void()> draw = [this] { display.Draw(); };
        double previous = Time::Real();
        while (TakeEvents()) {
            // `previous` stands still meanwhile, so the first step afterwards spans the whole
            // absence; `Engine::AdvanceTime` caps it.
            if (minimised) continue;
            if (const glm::ivec2 size = window.Size(); size != Screen::WindowSize()) {
                Screen::SetWindowSize(size.x, size.y);
            }
            if (verticalSync != Engine::VerticalSync) window.SetVerticalSync(verticalSync = Engine::VerticalSync);

            const double now = Time::Real();
            Engine::Step(now - std::exchange(previous, now), draw);
            window.Present();
            WaitForNextFrame();
        }
    }

private:
    using Steady = std::chrono::steady_clock;

    bool TakeEvents() {
        SDL_Event event;
        // Without frames nothing else slows the loop, which would otherwise spin.
        if (minimised) SDL_Delay(MINIMISED_POLL_MILLISECONDS);
        while (SDL_PollEvent(&event)) Handle(event);
        return !Engine::IsQuitting();
    }

    void WaitForNextFrame() {
        if (Engine::TargetFrameRate <= 0) return;
        const auto period = Steady::duration(std::chrono::seconds(1)) / Engine::TargetFrameRate;
        // At 60 frames a second the period is about 16.7 ms. A frame that took 10 ms sleeps for
        // the rest; one that took 50 ms moves the schedule up to now, so no burst of hurried
        // frames follows to catch up.
        nextFrame = std::max(nextFrame + period, Steady::now());
        std::this_thread::sleep_until(nextFrame);
    }

    // Gives a fraction of the window, as SDL does for fingers: x = 400 in a window 800 points wide
    // is 0.5. The lower bound of 1 prevents a division by zero.
    Vec2 Place(int x, int y) const { return Vec2(x, y) / Vec2(glm::max(window.SizeInPoints(), 1)); }

    void Handle(const SDL_Event& event) {
        const Vec2 finger(event.tfinger.x, event.tfinger.y);
        switch (event.type) {
            case SDL_QUIT: return Engine::Quit();
            case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
            case SDL_MOUSEMOTION:
                // SDL also reports touches as mouse events. Without this check a finger would be
                // fed twice, here and in `HandleButton`.
                if (event.motion.which == SDL_TOUCH_MOUSEID) return;
                return Input::Feed::Move(MOUSE, Place(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL: return Input::Feed::TurnWheel(event.wheel.preciseY);
            case SDL_FINGERDOWN: return Input::Feed::Press(event.tfinger.fingerId, finger);
            case SDL_FINGERMOTION: return Input::Feed::Move(event.tfinger.fingerId, finger);
            case SDL_FINGERUP: return Input::Feed::Release(event.tfinger.fingerId, finger);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return HandleKey(event.key);
            case SDL_TEXTINPUT: return Input::Feed::Type(event.text.text);
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
        (event.state == SDL_PRESSED ? Input::Feed::Press : Input::Feed::Release)(MOUSE, Place(event.x, event.y));
    }

    void HandleKey(const SDL_KeyboardEvent& event) {
        for (const auto& [code, key] : KEYS) {
            // A held key sends repeats, and only those of Backspace are passed on.
            if (code != event.keysym.scancode || (event.repeat && key != Key::Backspace)) continue;
            Input::Feed::SetKey(key, event.state == SDL_PRESSED);
        }
    }

    void HandleWindow(int change) {
        const bool hides = change == SDL_WINDOWEVENT_MINIMIZED;
        const bool shows = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                           change == SDL_WINDOWEVENT_SHOWN;
        // Only a real change of state passes. SDL may send several events for one return, and a
        // window that was never minimised can be shown, yet pauses nest, so each `Pause` needs
        // exactly one `Resume`.
        if (minimised ? !shows : !hides) return;
        minimised = hides;
        Audio::SetSuspended(minimised);
        // The release of a press begun before the change may never arrive.
        Input::Feed::CancelTouches();
        minimised ? Engine::Pause() : Engine::Resume();
    }

    Display& display;
    Window& window;
    Steady::time_point nextFrame = Steady::now();
    bool minimised = false;
    bool verticalSync = false;
};

} // namespace

void RunWindowLoop(Display& display) {
    WindowLoop(display).Run();
}
