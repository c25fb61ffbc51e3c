#pragma once

#include "engine/widgets/Button.h"

/// A button that is on or off. A click flips it; in a group a click only switches it on, and the others off first.
/// It is silent at creation and whenever its value does not change.
class Toggle : public Button {
public:
    explicit Toggle(bool startsOn = false) : on(startsOn) {}

    bool IsOn() const { return on; }
    void SetOn(bool value);
    /// Without calling `OnChange` or touching the group.
    void SetOnSilently(bool value);
    void Click() override;

    Handlers<bool> OnChange;
    /// Toggles under the same canvas with the same number, other than 0, exclude each other.
    int Group = 0;
    /// Active only while it is on, or off; may be null.
    Handle<Node> OnMark;
    Handle<Node> OffMark;

    /// A negative number that no other group has; positive ones are free to be fixed in templates.
    static int NewGroup();

    void OnAwake() override { SetOnSilently(on); }

private:
    bool on;
};
