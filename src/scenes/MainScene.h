#pragma once

class Node;
class SubSystemManager;
class ZQCameraManager;
class ZQGameManager;
class ZQProcess;

/// The main scene's managers while it is being assembled, for the areas to wire themselves to. Nothing is awake yet,
/// so no `Instance` is set.
struct MainScene {
    /// Holds the island and its markers by the time the later areas are built.
    Node& Garden;
    ZQProcess& Process;
    ZQGameManager& Game;
    ZQCameraManager& Cameras;
    SubSystemManager& Stages;
};

void BuildMainScene(Node& root, bool isDevBuild);

// Each area fills the node it is given, and sets the managers' fields that point into it.

/// The main camera, its six rigs and the tree's framing for every grade.
ZQCameraManager& BuildCameras(Node& area);
/// The popup service. The title scene has one too.
void BuildPopups(Node& area);
/// Island, sky, world clock, ground, unit creator, drops and effects. It wakes before the game manager.
void BuildGarden(Node& area);
void BuildMiniGames(Node& area, const MainScene& scene);
/// Resources, menu, modals, play log, tap feedback and curtain.
void BuildScreenLayer(Node& area, const MainScene& scene);
/// The tree, unit, treasure, statistics and shop panels.
void BuildDetailLayer(Node& area, const MainScene& scene);
/// The tutorial with its interface, and the stork.
void BuildTutorial(Node& area, const MainScene& scene);
void BuildDeveloperTools(Node& area, const MainScene& scene);

void RegisterWorldTemplates();
void RegisterInterfaceTemplates();
