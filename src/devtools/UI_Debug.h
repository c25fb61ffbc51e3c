#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// The build-number label, which hides itself outside development builds.
class UI_Debug : public Component {
public:
    void SetBuildNumber(std::string_view text);
};
