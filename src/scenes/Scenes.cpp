/*
 * Registers the object templates, then each scene under its name with the function that fills its
 * root.
 */
#include "scenes/Scenes.h"

#include "engine/scene/Scenes.h"
#include "scenes/MainScene.h"
#include "scenes/opening/OpeningScenes.h"
#include "scenes/services/ServiceObjects.h"

void RegisterScenes(bool isDevBuild) {
    RegisterServiceTemplates();
    RegisterWorldTemplates();
    RegisterInterfaceTemplates();

    Scenes::Register(std::string(FIRST_SCENE), BuildSplashScene);
    Scenes::Register("Login", BuildLoginScene);
    Scenes::Register("TitleScene", BuildTitleScene);
    // The capture copies the switch, so it outlasts this call.
    Scenes::Register("MainScene", [isDevBuild](Node& root) { BuildMainScene(root, isDevBuild); });
}
