#include "app/Application.h"

#include "engine/Engine.h"
#include "engine/core/Folders.h"
#include "engine/scene/Scenes.h"
#include "scenes/Scenes.h"

Application::Application(const Options& options) : lock(options.DataFolder) {
    Folders::Data = options.DataFolder;
    RegisterScenes(options.Development);
    Scenes::Load(FIRST_SCENE);
}

Application::~Application() {
    Engine::Pause();
    Engine::Shutdown();
}
