/*
 * Places the stages of the mini-games at their spots in the garden and has each one built there.
 */
#include "scenes/minigames/MiniGames.h"

#include "engine/scene/Node.h"
#include "flow/input/GoBackListener.h"
#include "flow/stages/SubSystemManager.h"
#include "minigames/piano/ZQPiano.h"
#include "scenes/MainScene.h"
#include "ui/main/UI_All.h"
#include "ui/main/menu/MainMenuUI.h"

namespace {

Node& AddStage(Node& area, std::string name, const Node* spot) {
    Node& stage = area.AddChild(std::move(name));
    // Without a spot the stage stays where a new child of the area starts. Position and rotation
    // are copied rather than shared, so a spot that moves later does not take the stage along.
    if (spot) {
        stage.SetPosition(spot->Position());
        stage.SetRotation(spot->Rotation());
    }
    return stage;
}

} // namespace

void AddWayBackToGarden(Node& node) {
    // The menu is looked up when the player goes back, so it need not exist while the stage is
    // built.
    node.Add<GoBackListener>().OnGoBack = [] { UI_All::Instance->UI_MainMenu->OnClickSubSystem_Skyvine(); };
}

void BuildMiniGames(Node& area, const MainScene& scene) {
    scene.Stages.SubSystem_Piano = BuildPianoStage(AddStage(area, "PianoStage", scene.Garden.Find("PianoSpot")));
    BuildPenguinStage(AddStage(area, "PenguinStage", scene.Garden.Find("PenguinSpot")));
}
