#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// A label that rises and fades.
class FlowUp : public Component {
public:
    /// Starts over with this text, rising from (`offsetX`, 0) to (`offsetX`, `distance`).
    void Reset(std::string_view text, float distance, float offsetX);
};
