/*
 * Runs the game on a simulated clock with its data in a temporary folder. The constructor prepares
 * that folder and registers the scenes, which has to happen before `Open` can load one. From then
 * on `Open`, `RunSecond` and `CloseUntil` form a cycle: closing leaves the length of the absence
 * in `away`, and the next `Open` turns it into an offline reward.
 */
#include "pacing/BareGarden.h"

#include <cstdlib>
#include <stdexcept>

#include "data/common/PathBinder.h"
#include "data/save/UserSerializationData.h"
#include "economy/rewards/OfflineRewardManager.h"
#include "engine/Engine.h"
#include "engine/core/Folders.h"
#include "engine/scene/Scenes.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "scenes/garden/Garden.h"
#include "world/effects/ColorResUnitManager.h"
#include "world/effects/EffectManager.h"
#include "world/effects/GifBoxManager.h"
#include "world/environment/EnvironmentManager.h"
#include "world/environment/Ground.h"
#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/UnitCreator.h"

namespace {

/// Often enough for the production tick at the fastest time warp.
constexpr int FRAMES_PER_SECOND = 5;

void BuildScene(Node& root) {
    Node& scenery = root.AddChild("Scenery");
    ZQCameraManager& cameras = BuildCameras(scenery.AddChild("Cameras"));
    scenery.AddChild("Effects").Add<EffectManager>();
    Node& ground = scenery.AddChild("Ground");
    ground.Add<Ground>();
    ground.Add<UnitCreator>();

    BuildEnvironment(root.AddChild("Environment"));
    root.AddChild("Drops").Add<ColorResUnitManager>().PoolSize = 0;
    root.AddChild("GiftBoxes").Add<GifBoxManager>();
    root.AddChild("GameManager").Add<ZQGameManager>().CameraManager = cameras;
}

} // namespace

BareGarden::BareGarden() {
    // `mkdtemp` replaces the six X's in place, so this must be a writable string, and afterwards
    // it holds the real folder's name.
    std::string pattern = std::filesystem::temp_directory_path() / "skyvine-pacing-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder could be made.");
    Folders::Data = dataFolder = pattern;
    create_directories(PathBinder::TableDataPath());
    copy(PathBinder::StreamingAssetsPath(), PathBinder::TableDataPath());

    RegisterScenes();
    // An empty scene, so that `CloseUntil` has somewhere to go that builds nothing.
    Scenes::Register("Closed", [](Node&) {});
    Scenes::Register("BareGarden", BuildScene);
    ZQKilnSoundPlayer::Initialize();
    Scenes::Lasting().AddChild("Save").Add<UserSerializationData>();
}

BareGarden::~BareGarden() {
    // Reopening at the present age makes the absence zero, so the garden is saved without moving
    // the clock.
    if (ZQGameManager::Instance) CloseUntil(Age());
    Engine::Shutdown();
    // With an error code, a failed deletion does not throw out of the destructor.
    std::error_code error;
    remove_all(dataFolder, error);
}

void BareGarden::Open() {
    // Paused, so that the first frame does not save a garden that has yet to be restored.
    Engine::Pause();
    Scenes::Load("BareGarden");
    Engine::Step(0);
    Scenes::Find("Scenery")->SetActive(false);

    ZQGameManager& game = *ZQGameManager::Instance;
    game.SetTutorialStep(eTutorialStep::Max);
    UnitCreator::Instance->Initialize();
    if (!game.Skyvine) UnitCreator::Instance->CreateSkyvine();
    EnvironmentManager::Instance->Initialize();
    Engine::Resume();
    if (const auto pay = OfflineRewardManager::RewardFor(away)) game.TakeReward(Enum_RewardType::Red, *pay);
}

void BareGarden::RunSecond() {
    for (int frame = 0; frame < FRAMES_PER_SECOND; ++frame) {
        // The clock moves before the step, so whatever reads the time during a frame sees that
        // frame's end.
        clock.Advance(1.0 / FRAMES_PER_SECOND);
        Engine::Step(1.0 / FRAMES_PER_SECOND);
    }
}

void BareGarden::CloseUntil(TimeSpan reopening) {
    ZQGameManager::Instance->FileSave();
    ZQGameManager::Instance->EndScene("Closed");
    Engine::Step(0);
    // For example, a garden closed at an age of 900 seconds and due back at 18000 is away for
    // 17100. `reopening` must not lie before the present age.
    away = reopening - Age();
    clock.Advance(away.TotalSeconds());
}
