#pragma once

#include <string>

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

class EnvironmentManager;
class ZQCameraManager;
class ZQUserInput;

enum class eTestGUI { Show, Hide };

/// The development build's panel of cheats and readouts. The back-quote key shows and hides it.
class ZQScreenDebug : public Component {
public:
    /// Raises the resource to the largest finite amount.
    static void FillResource(Enum_ResourceType resource);

    bool IsShowDebug = false;
    /// Hidden, only the button that shows it is left.
    eTestGUI FullGUI = eTestGUI::Hide;
    bool IsFreezeAgent = false;
    Handle<ZQCameraManager> CameraManager;
    Handle<ZQUserInput> UserInput;
    Handle<EnvironmentManager> Environment;

    void OnAwake() override;
    void OnFrame() override;

private:
    void DrawCreateControls();
    static void DrawRemoveControls();
    void DrawCheatControls();
    std::string StatusText() const;
    static std::string MultiplierText();
};
