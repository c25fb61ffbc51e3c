#include "scenes/MainScene.h"

#include "data/common/ClientVersionValue.h"
#include "data/text/TextColor.h"
#include "engine/scene/Node.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "flow/input/GoBackListener.h"
#include "flow/input/ZQInput_InGame_Clicker.h"
#include "flow/input/ZQInput_InGame_LookAround.h"
#include "flow/input/ZQUserInput.h"
#include "flow/scenes/ZQProcess.h"
#include "flow/stages/SubSystemManager.h"
#include "minigames/penguin/ZQInput_InGame_PenguinFly.h"
#include "minigames/piano/ZQInput_InGame_Piano.h"

namespace {

ZQProcess& AddProcess(Node& node, bool isDevBuild) {
    auto& process = node.Add<ZQProcess>();
    process.IsDevBuild = isDevBuild;
    process.BuildNumberManual = ClientVersionValue::BuildVersion;
    node.Add<TextColor>();
    // The first listener of the scene, so the back key asks to quit only when nothing else is open.
    node.Add<GoBackListener>().OnGoBack = [] { ZQGameManager::Instance->OnQuitApp(); };
    return process;
}

ZQUserInput& AddInput(Node& node, ZQGameManager& game) {
    node.Add<ZQTouch>();
    node.Add<ZQInput_InGame_Clicker>().GameManager = game;
    node.Add<ZQInput_InGame_Piano>();
    node.Add<ZQInput_InGame_PenguinFly>();
    node.Add<ZQInput_InGame_LookAround>();
    return node.Add<ZQUserInput>();
}

SubSystemManager& AddStages(Node& node, ZQCameraManager& cameras, ZQUserInput& input) {
    auto& stages = node.Add<SubSystemManager>();
    stages.CameraManager = cameras;
    stages.UserInput = input;
    stages.SubSystem_Clicker = node.Add<LookAround>();
    return stages;
}

/// The island carries a marker for every place the camera looks at or stands on.
void LinkViewpoints(const MainScene& scene) {
    const Node& garden = scene.Garden;
    LookAround& areas = *scene.Stages.SubSystem_Clicker;
    areas.GrassPos = garden.Find("GrassPos");
    areas.DesertPos = garden.Find("DesertPos");
    areas.WellPos = garden.Find("WellPos");
    areas.TundraPos = garden.Find("TundraPos");
    areas.GlacierPos = garden.Find("GlacierPos");
    areas.HillPos = garden.Find("HillPos");
    areas.GrassDestCam = garden.Find("GrassDestCam");
    areas.DesertDestCam = garden.Find("DesertDestCam");
    areas.WellPosDestCam = garden.Find("WellPosDestCam");
    areas.TundraPosDestCam = garden.Find("TundraPosDestCam");
    areas.GlacierDestCam = garden.Find("GlacierDestCam");
    areas.HillPosDestCam = garden.Find("HillPosDestCam");
    scene.Cameras.CameraPos_Piano = garden.Find("CameraPos_Piano");
    scene.Cameras.CameraPos_Penguin = garden.Find("CameraPos_Penguin");
    scene.Cameras.CameraPos_Intro = garden.Find("CameraPos_Intro");
}

} // namespace

void BuildMainScene(Node& root, bool isDevBuild) {
    // They wake and start in this order. The game manager restores buffs as it wakes, and those need the process's
    // hold-tap manager, the popups and the world clock. It also reloads the tables, so nothing before it keeps a row.
    ZQProcess& process = AddProcess(root.AddChild("Process"), isDevBuild);
    BuildPopups(root.AddChild("Popups"));
    ZQCameraManager& cameras = BuildCameras(root.AddChild("Cameras"));
    Node& garden = root.AddChild("Garden");
    auto& game = root.AddChild("GameManager").Add<ZQGameManager>();
    game.CameraManager = cameras;
    ZQUserInput& input = AddInput(root.AddChild("Input"), game);
    SubSystemManager& stages = AddStages(root.AddChild("Stages"), cameras, input);

    const MainScene scene{garden, process, game, cameras, stages};
    BuildGarden(garden);
    LinkViewpoints(scene);
    BuildMiniGames(root.AddChild("MiniGames"), scene);
    BuildScreenLayer(root.AddChild("ScreenLayer"), scene);
    BuildDetailLayer(root.AddChild("DetailLayer"), scene);
    BuildTutorial(root.AddChild("TutorialArea"), scene);
    BuildDeveloperTools(root.AddChild("DeveloperTools"), scene);
}
