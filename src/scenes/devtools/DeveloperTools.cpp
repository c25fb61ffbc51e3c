/*
 * Adds the developer panel to the given node and a layer with two readouts under it, wired to
 * managers that exist already.
 */
#include "devtools/UI_Debug.h"
#include "devtools/ZQFPSDebug.h"
#include "devtools/ZQScreenDebug.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/input/ZQUserInput.h"
#include "flow/scenes/ZQProcess.h"
#include "flow/stages/SubSystemManager.h"
#include "scenes/MainScene.h"
#include "scenes/interface/LayerOrder.h"
#include "scenes/kit/Kit.h"
#include "world/environment/EnvironmentManager.h"

void BuildDeveloperTools(Node& area, const MainScene& scene) {
    auto& panel = area.Add<ZQScreenDebug>();
    panel.CameraManager = scene.Cameras;
    panel.UserInput = scene.Stages.UserInput;
    // The garden must be filled by now, because the search finds the clock that BuildEnvironment
    // adds.
    panel.Environment = scene.Garden.GetInChildren<EnvironmentManager>();

    const Element layer = Canvas::AddTo(area.AddChild("Readouts"), LayerOrder::TAP_FEEDBACK);
    const TextStyle style = Style::GARDEN.Sized(20);
    Kit::Text(layer, At::BottomRight(16, 240, 240, 320), style).Named("FrameRate").Add<ZQFPSDebug>();
    const Element number = Kit::Text(layer, At::BottomRight(16, 208, 240, 32), style).Named("BuildNumber");
    // The process keeps the component, and the component keeps the text it sits on.
    scene.Process.UIForDebug = number.Add<UI_Debug>();
    scene.Process.UIForDebug->BuildNumber = number;
}
