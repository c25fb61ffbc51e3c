#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

/// Tells the screen layer's mode to a panel that the layer does not know of. It is silent until the tutorial is over,
/// so that no such panel offers a way out of a step.
class UIModeRelay : public Component {
public:
    explicit UIModeRelay(std::function<void(eUIMode)> onChange) : onChange(std::move(onChange)) {}

    void OnLateFrame() override;

private:
    std::function<void(eUIMode)> onChange;
    eUIMode told = eUIMode::Max;
};
