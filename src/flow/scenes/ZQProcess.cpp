/*
 * Brings up the main scene in two phases. `OnAwake` publishes the instance, sets the frame pacing
 * and creates the lasting objects. `OnStart` applies the resolution, uses the sound player made in
 * the first phase, and then initializes units, game and environment in that order.
 */
#include "flow/scenes/ZQProcess.h"

#include "devtools/UI_Debug.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "flow/game/ZQGameManager.h"
#include "flow/scenes/LastingObjects.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/UIPosConverter.h"
#include "ui/main/menu/GraphicsOption.h"
#include "world/environment/EnvironmentManager.h"
#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/UnitCreator.h"

void ZQProcess::ApplyGraphicsOption() {
    glm::ivec2 size = Screen::Picture().Size;
    Log::Info("OriginCurrentRes : {}/{}", size.x, size.y);
    // With a native size of 1920 by 1080, High keeps it, Low gives 960 by 540, and the remaining
    // case gives 1280 by 720.
    switch (GraphicsOption::SelectQuality) {
        case Enum_GraphicsOption::High: break;
        case Enum_GraphicsOption::Low: size /= 2; break;
        // Multiplying comes first because these are integers: `2 / 3` on its own would be 0.
        default: size = size * 2 / 3; break;
    }
    Screen::SetResolution(size.x, size.y);
    Log::Info("(Changed)CurrentRes : {}/{}", size.x, size.y);
    Log::Info("CurrentRes : {}/{}", Screen::Width(), Screen::Height());
}

void ZQProcess::OnAwake() {
    Instance = this;
    Engine::TargetFrameRate = 60;
    Engine::VerticalSync = false;
    if (UIForDebug) UIForDebug->SetBuildNumber(BuildNumberManual);
    LastingObjects::CreateAll();
}

void ZQProcess::OnStart() {
    ApplyGraphicsOption();
    UIPosConverter::Initialize();
    ZQKilnSoundPlayer::Instance->ChangeBGM(ZQKilnSoundPlayer::eBGM::Spring, 0.7f, 1);
    if (UI3D_All::Instance) UI3D_All::Instance->SetPositionByCurrentResRatio();
    UnitCreator::Instance->Initialize();
    ZQGameManager::Instance->Initialize();
    EnvironmentManager::Instance->Initialize();
}

void ZQProcess::CheckButtonInputs() {
    if (Input::KeyPressed(Key::Escape) || Input::KeyPressed(Key::Home)) ZQKilnSoundPlayer::Instance->PlayMenuClick();
}
