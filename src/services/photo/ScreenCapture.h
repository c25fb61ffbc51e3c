#pragma once

#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

/// The photo mode.
class ScreenCapture : public Component {
public:
    static inline Handle<ScreenCapture> Instance;

    void ChangeUIMode(eUIMode mode);
    /// Focuses the photo on the object and turns the camera to it.
    void SetTargetObject(Node* target);
};
