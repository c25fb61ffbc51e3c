#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame, in `Screen` pixels from the bottom left.
struct Touch {
    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }

    int FingerId = 0;
    Vec2 Position{0};
    Vec2 Delta{0};       ///< Movement since the previous frame.
    float DeltaTime = 0; ///< Seconds since the previous frame.
    TouchPhase Phase = TouchPhase::Ended;
};

enum class Key {
    Escape, // The back key.
    Home,
    Enter,
    Backspace,
    Space,
    BackQuote,
    Shift,
    Control,
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    E,
    F,
    G,
    H,
    Q,
    R,
    S,
    T,
    W,
    Count
};

/// What the player does in this frame. The mouse is touch 0. A press and a release that arrive together show in two
/// frames, as began and then ended.
class Input {
public:
    /// In the order of their finger ids.
    static std::span<const Touch> Touches();

    /// The primary pointer is the mouse or the first finger; it keeps its place after the release.
    static Vec2 PointerPosition();
    static Vec2 PointerDelta();
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();
    /// Notches turned in this frame; away from the player is positive.
    static float Wheel();

    static bool KeyPressed(Key key);
    static bool KeyHeld(Key key);
    static bool KeyReleased(Key key);
    /// Typed in this frame, as UTF-8.
    static const std::string& TypedText();

    /// How the window, or a script, reports what happens; it shows from the next frame on. Places are fractions of
    /// the window from its top left, and are shown in the picture: a press on the border around it is dropped, a
    /// finger that leaves it stays at its edge, and the wheel turns nothing while the pointer is on the border.
    /// `source` is any number that tells one finger from the others.
    struct Feed {
        static void Press(int64_t source, Vec2 place);
        /// Without a press from that source, it moves only the pointer.
        static void Move(int64_t source, Vec2 place);
        static void Release(int64_t source, Vec2 place);
        static void CancelTouches();
        static void TurnWheel(float notches);
        static void SetKey(Key key, bool down);
        static void Type(std::string_view text);
    };

private:
    friend class Engine;

    static void BeginFrame();
    static void Reset();
};
