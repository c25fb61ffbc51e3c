/*
 * Turns the frame's touches, pointer and wheel into calls on controls and scroll views.
 * `BeginFrame` passes the touches to `Route`, which opens a `Contact` when one begins over a node
 * that `HitTest` finds, then feeds it through `Move` and closes it with `End`. Contacts and the
 * hovered control last from frame to frame, while `pointerOver` is worked out anew in each.
 */
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/widgets/Interface.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetWalk.h"

namespace {

/// A smaller control is touched as if it had this size.
constexpr float SMALLEST_TARGET = 88;
/// How far a finger moves up or down before the list under it takes over.
constexpr float SCROLL_THRESHOLD = 16;

/// A touch that began on the interface.
struct Contact {
    int Finger;
    Vec2 Start;
    Vec2 Last;
    // Null if there was nothing free to press, and again once the list has taken the touch over.
    Handle<Control> Pressed;
    Handle<ScrollView> List;
    bool Scrolls = false;
};

std::vector<Contact> contacts;
Handle<Control> hovered;
bool pointerOver = false;

template <class T>
T* IfLive(T* control) {
    return control && control->IsLive() ? control : nullptr;
}

Control* ControlOf(const Node* node) {
    return node ? IfLive(node->Get<Control>()) : nullptr;
}

ScrollView* ListAround(const Node* node) {
    return node ? IfLive(node->GetInParents<ScrollView>()) : nullptr;
}

/// A control answers one finger at a time.
bool IsHeld(const Control* control) {
    // Null counts as held as soon as some contact lacks a control or a list. That does not matter
    // to `Begin`, which then merely sets null to null.
    return std::ranges::any_of(contacts,
                               [&](const Contact& c) { return c.Pressed.Get() == control || c.List.Get() == control; });
}

void Begin(const Touch& touch, const Node& node) {
    const Vec2 place = Canvas::FromScreen(touch.Position);
    ScrollView* list = ListAround(&node);
    Control* control = ControlOf(&node);
    // A scroll view is itself a control, so a touch straight on it is kept as the list alone and
    // does not press it twice.
    if (control == list || IsHeld(control)) control = nullptr;
    if (IsHeld(list)) list = nullptr;
    contacts.push_back({touch.FingerId, place, place, control, list});
    if (list) list->Press(place);
    if (control) control->Guarded([&] { control->Press(place); });
}

void Move(Contact& contact, Vec2 place) {
    const Vec2 delta = place - std::exchange(contact.Last, place);
    if (delta == Vec2(0)) return;
    Control* control = IfLive(contact.Pressed.Get());
    ScrollView* list = IfLive(contact.List.Get());
    // The distance counts from the start, not from the last move: with a start at 100, a finger at
    // 110 still belongs to the control and one at 117 to the list. Controls that keep their drags,
    // such as a slider, are never robbed of the touch.
    if (list && std::abs(place.y - contact.Start.y) > SCROLL_THRESHOLD && !(control && control->KeepsDrags())) {
        contact.Scrolls = true;
        // With `Pressed` cleared, the control gets its release without a click here and none in
        // `End`.
        contact.Pressed = nullptr;
        if (control) control->Guarded([&] { control->Release(false); });
    }
    if (Control* target = contact.Scrolls ? list : control) target->Guarded([&] { target->Drag(place, delta); });
}

void End(const Contact& contact, const Control* under) {
    if (contact.List) contact.List->Release(false);
    // A click needs the finger to lift over the control that it pressed.
    if (Control* control = contact.Pressed) control->Guarded([&] { control->Release(control == under); });
}

void Route(const Touch& touch) {
    auto contact = std::ranges::find(contacts, touch.FingerId, &Contact::Finger);
    if (contact == contacts.end()) {
        const Node* node = Interface::HitTest(touch.Position);
        pointerOver |= node != nullptr;
        // A touch that began elsewhere and slides onto the interface counts as over it, but
        // presses nothing.
        if (node && touch.Phase == TouchPhase::Began) Begin(touch, *node);
        return;
    }
    pointerOver = true;
    Move(*contact, Canvas::FromScreen(touch.Position));
    if (!touch.IsLifted()) return;
    // The copy outlives the erased entry, and `End` runs its handlers when the contact is already
    // gone from the list.
    const Contact ended = *contact;
    contacts.erase(contact);
    // A touch that is lifted in any other phase finds no control under it, so its release is not a
    // click.
    End(ended, touch.Phase == TouchPhase::Ended ? ControlOf(Interface::HitTest(touch.Position)) : nullptr);
}

void SetHovered(Control* control) {
    if (control == hovered.Get()) return;
    if (hovered) hovered->Hover(false);
    hovered = control;
    if (control) control->Hover(true);
}

} // namespace

bool Interface::IsPointerOver() {
    return pointerOver;
}

Node* Interface::HitTest(Vec2 pixels) {
    const Vec2 place = Canvas::FromScreen(pixels);
    Node* topmost = nullptr;
    for (Canvas* canvas : Canvas::All()) {
        if (Engine::IsPaused() && !canvas->WorksWhilePaused) continue;
        WidgetWalk::Over(*canvas, [&](const Widget& widget, const WidgetWalk::View& view, const auto& children) {
            // Returning before `children()` skips everything below this widget too.
            if (!view.Clip.Contains(place)) return;
            const Rect area = widget.WorldRect();
            // The reach is what is missing on each side: a control of 40 by 100 gets 24 at the
            // left and right and nothing above or below.
            const Vec2 reach = glm::max((SMALLEST_TARGET - area.Size()) * 0.5f, 0.0f);
            const bool blocks = widget.BlocksTouches && area.Contains(place);
            // Later hits replace earlier ones, so the last in drawing order wins. A widget that
            // blocks touches does so in its own area, without the extra reach.
            if (blocks || (area.Grown(reach).Contains(place) && ControlOf(&widget.Owner()))) topmost = &widget.Owner();
            children();
        });
    }
    return topmost;
}

void Interface::BeginFrame() {
    FollowScreen();
    pointerOver = false;
    for (const Touch& touch : Input::Touches()) Route(touch);

    if (Input::PointerReleased()) {
        // The hover otherwise changes when the pointer moves with no touch down; a pointer at rest
        // keeps it.
        SetHovered(nullptr);
    } else if (Input::Touches().empty() && Input::PointerDelta() != Vec2(0)) {
        SetHovered(ControlOf(HitTest(Input::PointerPosition())));
    }

    if (Input::Wheel() != 0) {
        const Node* node = HitTest(Input::PointerPosition());
        pointerOver |= node != nullptr;
        if (ScrollView* list = ListAround(node)) list->Guarded([&] { list->Wheel(Input::Wheel()); });
    }
}

void Interface::Reset() {
    contacts.clear();
    pointerOver = false;
}
