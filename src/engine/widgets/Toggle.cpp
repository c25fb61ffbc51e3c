/*
 * Switches a value with its two marks and keeps a group exclusive. Only switching on searches the
 * group, so the SetOn(false) calls it makes on the others go no further.
 */
#include "engine/widgets/Toggle.h"

#include "engine/widgets/Canvas.h"

void Toggle::SetOn(bool value) {
    if (value == on) return;
    if (value && Group != 0) {
        // Stops at the nearest canvas, or at the root without one.
        Node* top = &Owner();
        while (top->Parent() && !top->Get<Canvas>()) top = top->Parent();
        for (Toggle* other : top->GetAllInChildren<Toggle>(Node::Search::InactiveToo)) {
            if (other->Group == Group && !other->IsDestroyed()) other->SetOn(false);
        }
    }
    SetOnSilently(value);
    OnChange(value);
}

void Toggle::SetOnSilently(bool value) {
    on = value;
    if (OffMark) OffMark->SetActive(!on);
    if (OnMark) OnMark->SetActive(on);
}

void Toggle::Click() {
    SetOn(Group != 0 || !on);
    Button::Click();
}

int Toggle::NewGroup() {
    static int last = 0;
    return --last;
}
