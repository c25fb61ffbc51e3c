/*
 * Runs the splash as one routine, with the sound player set up in `OnAwake` because `ShowSplash`
 * uses its instance at once.
 */
#include "flow/scenes/ZQCIScene.h"

#include "engine/scene/Scenes.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

constexpr float SPLASH_SECONDS = 3;

} // namespace

void ZQCIScene::OnAwake() {
    ZQKilnSoundPlayer::Initialize();
}

Routine ZQCIScene::ShowSplash() {
    ZQKilnSoundPlayer::Instance->PlayCIEffect();
    co_await RealSeconds(SPLASH_SECONDS);
    Scenes::Load("Login");
}
