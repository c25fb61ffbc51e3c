#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Label;

/// The build-number label, which hides itself outside development builds.
class UI_Debug : public Component {
public:
    void SetBuildNumber(std::string_view text);

    Handle<Label> BuildNumber;

    void OnAwake() override;
};
