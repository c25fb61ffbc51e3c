/*
 * Turns events that arrive at any moment into input that holds still for a frame. Feed queues
 * touch events and gathers key presses, wheel and text; BeginFrame then ages the fingers, applies
 * the queue until an event has to wait, and swaps in what was gathered. The queries read that
 * shared state, in which only the held keys change as soon as they are fed. Places are stored as
 * fractions from the picture's top left and become pixels from the bottom left when they are read.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"

namespace {

using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

struct FingerEvent {
    int64_t Source;
    TouchPhase Phase;
    Vec2 Place;
};

struct Finger {
    int64_t Source;
    Vec2 Place;
    Vec2 PreviousPlace;
    Touch State;
};

/// What is gathered between two frames and then shown for one.
struct Impulses {
    float Wheel = 0;
    Keys Pressed;
    Keys Released;
    std::string Text;
};

struct InputState {
    // In order of arrival; events may stay here for several frames.
    std::vector<FingerEvent> Queue;
    std::vector<Finger> Fingers; ///< Sorted by finger id.
    std::vector<Touch> Touches;
    Vec2 Pointer{0.5f};
    Vec2 PreviousPointer{0.5f};
    Keys Held;
    /// Where the latest place fed fell, which is where a wheel turns.
    bool IsOnBorder = false;
    Impulses Gathered;
    Impulses Shown;
} state;

/// Fractions of the picture, from its top left, and whether the place of the window lies outside it.
std::pair<Vec2, bool> InPicture(Vec2 windowPlace) {
    const Vec2 place = Screen::WindowToPicture(windowPlace);
    const Vec2 inside = glm::clamp(place, 0.0f, 1.0f);
    // Kept for TurnWheel, which is given no place of its own.
    state.IsOnBorder = inside != place;
    return {inside, state.IsOnBorder};
}

Vec2 ToScreen(Vec2 place) {
    // The y axis flips here: (0.5, 0.25) on a screen of 1280 by 720 becomes (640, 540).
    return Vec2(place.x, 1 - place.y) * Screen::Size();
}

void AddFinger(const FingerEvent& event) {
    // Takes the lowest free id, which is also the index that keeps the list sorted: with 0 and 2
    // down, the new finger becomes 1.
    int id = 0;
    while (id < std::ssize(state.Fingers) && state.Fingers[id].State.FingerId == id) ++id;
    state.Fingers.insert(state.Fingers.begin() + id,
                         {event.Source, event.Place, event.Place, {.FingerId = id, .Phase = TouchPhase::Began}});
    // Both places are set, so that the jump to a new touch does not show as pointer movement.
    if (id == 0) state.Pointer = state.PreviousPointer = event.Place;
}

/// False when the event must wait for the next frame, because its finger has just begun or ended.
bool Apply(const FingerEvent& event) {
    const auto finger = std::ranges::find(state.Fingers, event.Source, &Finger::Source);
    if (finger == state.Fingers.end()) {
        if (event.Phase == TouchPhase::Began) AddFinger(event);
        // A mouse with no button down has no finger, yet still moves the pointer.
        if (event.Phase == TouchPhase::Moved && state.Fingers.empty()) state.Pointer = event.Place;
        return true;
    }
    // Each beginning and each end must be seen for one frame. The event that waits also holds up
    // those behind it, other fingers' included, which keeps their order.
    if (finger->State.Phase == TouchPhase::Began || finger->State.IsLifted()) return false;
    if (event.Phase == TouchPhase::Began) return true;
    // A cancel carries no place, so the finger stays where it was.
    if (event.Phase != TouchPhase::Cancelled) finger->Place = event.Place;
    if (event.Phase != TouchPhase::Moved || finger->Place != finger->PreviousPlace) finger->State.Phase = event.Phase;
    if (finger->State.FingerId == 0) state.Pointer = finger->Place;
    return true;
}

const Touch* PrimaryTouch() {
    // The list is sorted, so finger 0 can only be first. Once it has lifted, a remaining finger 1
    // does not become primary.
    return !state.Touches.empty() && state.Touches[0].FingerId == 0 ? &state.Touches[0] : nullptr;
}

} // namespace

void Input::BeginFrame() {
    // Lifted fingers have been shown for their one frame; removing them before the queue is
    // applied frees their ids for new presses.
    std::erase_if(state.Fingers, [](const Finger& finger) { return finger.State.IsLifted(); });
    for (Finger& finger : state.Fingers) {
        finger.State.Phase = TouchPhase::Stationary;
        finger.PreviousPlace = finger.Place;
    }
    state.PreviousPointer = state.Pointer;

    // A press, move and release fed together take two frames: the first applies the press and
    // stops at the move, the second applies both the move and the release and shows the finger as
    // ended.
    auto waiting = state.Queue.begin();
    while (waiting != state.Queue.end() && Apply(*waiting)) ++waiting;
    state.Queue.erase(state.Queue.begin(), waiting);

    state.Touches.clear();
    for (Finger& finger : state.Fingers) {
        finger.State.Position = ToScreen(finger.Place);
        // Both places are converted at the current screen size, so a resize alone gives no
        // movement.
        finger.State.Delta = finger.State.Position - ToScreen(finger.PreviousPlace);
        finger.State.DeltaTime = Time::UnscaledDelta();
        state.Touches.push_back(finger.State);
    }
    state.Shown = std::exchange(state.Gathered, {});
}

void Input::Reset() {
    state = {};
}

std::span<const Touch> Input::Touches() {
    // The view is good until the next BeginFrame or Reset, which rebuild the list.
    return state.Touches;
}

Vec2 Input::PointerPosition() {
    return ToScreen(state.Pointer);
}

Vec2 Input::PointerDelta() {
    return ToScreen(state.Pointer) - ToScreen(state.PreviousPointer);
}

bool Input::PointerPressed() {
    return PrimaryTouch() && PrimaryTouch()->Phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    return PrimaryTouch() && !PrimaryTouch()->IsLifted();
}

bool Input::PointerReleased() {
    return PrimaryTouch() && PrimaryTouch()->IsLifted();
}

float Input::Wheel() {
    return state.Shown.Wheel;
}

bool Input::KeyPressed(Key key) {
    return state.Shown.Pressed[static_cast<size_t>(key)];
}

bool Input::KeyHeld(Key key) {
    // A key that went down and up between two frames is no longer held, but still counts as held
    // in the frame that shows its press.
    return state.Held[static_cast<size_t>(key)] || KeyPressed(key);
}

bool Input::KeyReleased(Key key) {
    return state.Shown.Released[static_cast<size_t>(key)];
}

const std::string& Input::TypedText() {
    return state.Shown.Text;
}

void Input::Feed::Press(int64_t source, Vec2 place) {
    // The border shows nothing to touch. Its finger's moves then only move the pointer, and its release is no tap.
    const auto [inside, isOnBorder] = InPicture(place);
    if (!isOnBorder) state.Queue.push_back({source, TouchPhase::Began, inside});
}

void Input::Feed::Move(int64_t source, Vec2 place) {
    state.Queue.push_back({source, TouchPhase::Moved, InPicture(place).first});
}

void Input::Feed::Release(int64_t source, Vec2 place) {
    state.Queue.push_back({source, TouchPhase::Ended, InPicture(place).first});
}

void Input::Feed::CancelTouches() {
    // Presses still waiting are dropped and never show; fingers already down are shown as
    // cancelled in the next frame.
    state.Queue.clear();
    for (const Finger& finger : state.Fingers) state.Queue.push_back({finger.Source, TouchPhase::Cancelled, {}});
    state.Held.reset();
}

void Input::Feed::TurnWheel(float notches) {
    if (!state.IsOnBorder) state.Gathered.Wheel += notches;
}

void Input::Feed::SetKey(Key key, bool down) {
    state.Held[static_cast<size_t>(key)] = down;
    (down ? state.Gathered.Pressed : state.Gathered.Released)[static_cast<size_t>(key)] = true;
}

void Input::Feed::Type(std::string_view text) {
    state.Gathered.Text += text;
}
