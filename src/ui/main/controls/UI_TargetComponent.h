#pragma once

#include "engine/scene/Component.h"

/// Keeps another component enabled for as long as this one is live.
class UI_TargetComponent : public Component {
public:
    Handle<Component> TargetComponent;

    void OnEnable() override { TargetComponent->SetEnabled(true); }
    void OnDisable() override {
        // At the end of a scene the target may have gone first.
        if (TargetComponent) TargetComponent->SetEnabled(false);
    }
};
