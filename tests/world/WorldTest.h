/*
 * Runs tests against a real garden whose simulated time moves frame by frame. The constructor
 * makes a Save node and then the scene, loads small tables before the managers are initialised,
 * and the destructor tears the scene down. Some state is static and outlives a scene, so closing a
 * garden clears it by hand, which lets one test close a garden and open another from the saved
 * file. The remaining helpers grow a tree or add plants and friends through the unit creator,
 * using the rows loaded here.
 */
#pragma once

#include <algorithm>
#include <functional>

#include "data/DataTest.h"
#include "data/common/PathBinder.h"
#include "data/save/FileAccesser.h"
#include "data/save/IGUnitInfo.h"
#include "data/save/UserSerializationData.h"
#include "economy/production/CoefficientManager.h"
#include "economy/tech/TechManager.h"
#include "engine/EngineTest.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "scenes/MainScene.h"
#include "world/characters/ChickenUniqueBehavior.h"
#include "world/characters/CoupleUniqueBehavior.h"
#include "world/characters/RaceUniqueBehavior.h"
#include "world/characters/ZQCharacter.h"
#include "world/environment/EnvironmentManager.h"
#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/IGFlower.h"
#include "world/units/IGFriends.h"
#include "world/units/IGSkyvine.h"
#include "world/units/UnitCreator.h"

/// The real garden with its cameras and a wallet, a few table rows, no interface and no timed income.
class WorldTest : public DataTest {
protected:
    using enum Enum_ResourceType;

    // Names without a number count on from the one before: SUNFLOWER is 102, FIXED_PLANT 103,
    // CRYSTAL 202 and BLUE_TREASURE 203. The plant and treasure ids are repeated as plain text in
    // LoadTables, so change both together.
    enum Id {
        DAISY = 101, SUNFLOWER, FIXED_PLANT, CHEST = 201, CRYSTAL, BLUE_TREASURE,
        HEN = 1000, CHICK = 1100, RABBIT = 1200, DUCK = 1300, SHEEP = 1400, BEE = 1500, DEER = 2700, HIPPO = 3000, GIRAFFE = 3200,
    };

    // The fixed seed makes random choices repeat from run to run. The Save node stands beside the
    // scene, not in it, so closing the garden leaves it alone.
    WorldTest() {
        Log::SetPrintedLevel(Log::Level::Error);
        Random::Seed(1);
        RegisterWorldTemplates();
        ZQKilnSoundPlayer::Initialize();
        save = &Node::Create("Save").Add<UserSerializationData>().GetSerializationData();
        OpenGarden();
    }
    ~WorldTest() override { CloseGarden(); }

    void OpenGarden() {
        scene = Node::Create("Scene", [this](Node& root) {
            ZQCameraManager& cameras = BuildCameras(root.AddChild("Cameras"));
            BuildGarden(root.AddChild("Garden"));
            game = root.Add<ZQGameManager>();
            game->CameraManager = cameras;
            game->SetEnabled(false);
        });
        creator = UnitCreator::Instance;
        world = EnvironmentManager::Instance;
        LoadTables();
        TechManager::Initialize();
        // Lines logged while building and loading are dropped here; those from the two Initialize
        // calls below stay visible to Logged.
        log.clear();
        creator->Initialize();
        world->Initialize();
        RunFrames();
    }

    // Units go before the scene does, because Units() dereferences a static pointer held by
    // UnitCreator.
    void CloseGarden() {
        ChickenUniqueBehavior::Clear();
        RaceUniqueBehavior::Clear();
        CoupleUniqueBehavior::Clear();
        Units().RemoveAllUnit();
        CoefficientManager::TapBase = 0;
        scene->Destroy();
    }

    /// Through the save file, as a player's restart goes; `damage` may change the file in between.
    void Restart(eTutorialStep step = eTutorialStep::Max,
                 const std::function<void(QPSerializationData&)>& damage = {}) {
        game->SetTutorialStep(step);
        game->FileSave();
        if (damage) {
            QPSerializationData file;
            // A failed assertion returns from Restart alone, so the old garden stays open and the
            // calling test goes on.
            ASSERT_TRUE(FileAccesser::LoadToMemory(PathBinder::QPSDataPath(), file));
            damage(file);
            ASSERT_TRUE(FileAccesser::SaveToFile(PathBinder::QPSDataPath(), file));
        }
        CloseGarden();
        // The old save data outlives the garden that used it, and its successor exists before the
        // next garden opens. Unit references taken before Restart must not be used after it.
        UserSerializationData::Instance->Owner().Destroy();
        save = &Node::Create("Save").Add<UserSerializationData>().GetSerializationData();
        OpenGarden();
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so code run by the step already reads this frame's time.
            clock.Advance(1.0 / 60);
            Engine::Step(1.0 / 60);
        }
    }
    // Rounds to the nearest frame: 0.5 seconds gives 30 frames, 0.02 gives 1 and 0.008 gives none.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    /// False when the time runs out first.
    bool RunUntil(auto condition, int seconds) {
        // A condition that already holds costs no frame. It is asked once more after the loop, so
        // success in the very last frame counts, and asking it must change nothing.
        for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) RunFrames();
        return condition();
    }
    void PassTwelveHours() {
        world->AddTime(720);
        // These 75 frames move the simulated clock by just 1.25 seconds; the long jump is made by
        // AddTime alone.
        RunFrames(75);
    }

    static UnitManager& Units() { return *UnitCreator::UnitManager; }
    double Held(Enum_ResourceType resource) const { return game->GetResourceNumber(resource); }
    bool Logged(std::string_view start) const {
        return std::ranges::any_of(log, [&](const std::string& line) { return line.starts_with(start); });
    }

    // Reuses an existing tree and never lowers it: asking for level 2 when it has level 3 returns
    // it unchanged.
    IGSkyvine& GrowTree(int level) {
        if (!game->Skyvine) creator->CreateSkyvine();
        while (game->Skyvine->GetLevel() < level) game->Skyvine->OnLevelUp();
        return *game->Skyvine;
    }
    // The id needs a PlantsInfo row. The level-up callback is called directly, and the reference
    // cast throws if the created unit is of another type.
    IGFlower& OpenPlant(int id) {
        IGUnit* unit = creator->CreatePlant(id, TableDataManager::GetValueOrNull<TableHeader_PlantsInfo>(id));
        auto& plant = dynamic_cast<IGFlower&>(*unit);
        plant.UnitLevelupInfo->OnLevelUpCallBack();
        return plant;
    }
    IGFriends& AddFriend(int id) {
        const auto* row = TableDataManager::GetValueOrNull<TableHeader_FriendsInfo>(id);
        return dynamic_cast<IGFriends&>(*creator->CreateFriend(id, row));
    }
    ZQCharacter& AddFigure(int id) { return *AddFriend(id).Owner().Get<ZQCharacter>(); }

    // Being a member, the clock is built before the constructor body and outlives the destructor
    // body, so closing the garden still runs under it.
    SimulatedClock clock;
    QPSerializationData* save;
    Handle<Node> scene;
    Handle<ZQGameManager> game;
    Handle<UnitCreator> creator;
    Handle<EnvironmentManager> world;

private:
    static void LoadTables() {
        std::string friends;
        // The first entry spells out std::pair so that the list's element type can be deduced; the
        // others can then be plain braces.
        for (const auto& [id, name] : {std::pair{HEN, "Hen"}, {CHICK, "Chick"}, {RABBIT, "Rabbit"}, {DUCK, "Duck"}, {SHEEP, "Sheep"}, {BEE, "Bee"}, {DEER, "Deer"}, {HIPPO, "Hippo"}, {GIRAFFE, "Giraffe"}}) {
            // Placeholders repeat, so HEN starts as `1000;Hen;Hen;Hen;1000`. SHEEP alone gets 0.25
            // in the column filled by {2}.
            friends += Format("{0};{1};{1};{1};{0};None;None;0;0;None;0;0;Red;0;None;0;true;SkyvineCostDown;{2};0;1;0;-1;0.6;9;1#",
                              ToInt(id), name, id == SHEEP ? 0.25 : 0.0);
        }
        // Fields end with `;` and rows with `#`. Neighbouring literals without a comma join into
        // one table text.
        ASSERT_TRUE(TableDataManager::LoadTexts({
            {"CommonConfig", "SkyvineCostDown;0.9#"},
            {"SkyvineInfo", "1;Skyvine;Tree;Tree;1;None;0;0;None;0;0;Red;0;None;0;Red;0;true;;0;0;0#"},
            {"SkyvineLevelUpCostInfo", "1;1;9999;1.5#"},
            {"PlantsInfo", "101;Daisy;P;P;1;None;0;0;None;0;0;Red;100;None;0;Red;5;2;true;true;2;1;0;1#"
                           "102;Sunflower;P;P;1;None;0;0;None;0;0;Yellow;10;None;0;Yellow;3;1;true;true;4;2;0;1#"
                           "103;Rose;P;P;1;None;0;0;None;0;0;Red;1;None;0;Red;1;1;true;false;2;3;0;1#"},
            {"TreasuresInfo", "201;Chest;T;Red;Red;30;0;-4;0;-3;0;0;0#"
                              "202;Crystal;T;Starlight;Starlight;7;0;-3;0;-3;0;0;0#"
                              "203;Crown;T;Blue;Blue;1;0;-2;0;-3;0;0;0#"},
            {"FriendsInfo", friends},
        }));
    }
};
