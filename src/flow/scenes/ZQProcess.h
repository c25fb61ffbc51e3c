#pragma once

#include <string>

#include "engine/scene/Component.h"

class UI_Debug;

/// Starts the main scene's systems, in the order in which they need each other.
class ZQProcess : public Component {
public:
    static inline Handle<ZQProcess> Instance;

    /// Whether the developer aids are on; without a process object they are not.
    static bool IsDevelopment() { return Instance && Instance->IsDevBuild; }

    /// Scales the native size, so that coming back to the scene does not shrink the picture again.
    static void ApplyGraphicsOption();

    void CheckPlatform() {}
    void CheckButtonInputs();

    bool IsDevBuild = false;
    std::string BuildNumberManual;
    Handle<UI_Debug> UIForDebug;

    void OnAwake() override;
    void OnStart() override;
};
