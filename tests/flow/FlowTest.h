/*
 * Sets up the managers of the flow by hand and moves them forward in simulated time, so no test
 * waits for a real clock. Input helpers feed one event and then run a frame, which lets the
 * managers see each event before the next one. Tests reach the wallet, cameras, stages and save
 * through the handles kept here, and read printed lines back from the inherited log.
 */
#pragma once

#include <algorithm>

#include "data/DataTest.h"
#include "data/save/UserSerializationData.h"
#include "economy/production/CoefficientManager.h"
#include "engine/EngineTest.h"
#include "engine/input/Input.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "flow/input/HoldTapManager.h"
#include "flow/input/ZQInput_InGame_Clicker.h"
#include "flow/input/ZQUserInput.h"
#include "flow/stages/SubSystemManager.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "world/sound/ZQKilnSoundPlayer.h"

/// The main scene's managers and cameras without garden, interface or tables. A tap is worth 1 red.
class FlowTest : public DataTest {
protected:
    static constexpr Vec2 MIDDLE{0.5f, 0.5f};

    FlowTest() {
        Log::SetPrintedLevel(Log::Level::Error);
        RegisterScenes();
        ZQKilnSoundPlayer::Initialize();
        // This points into the component's own record, so a test can prepare saved values through
        // it and see at once what the managers write.
        save = &Node::Create("Save").Add<UserSerializationData>().GetSerializationData();
        Node::Create("HoldTap").Add<HoldTapManager>();
        Node::Create("Managers", [this](Node& node) {
            // The cameras come first because the game manager and the stages are both handed this
            // handle.
            cameras = BuildCameras(node.AddChild("Cameras"));
            game = node.Add<ZQGameManager>();
            game->CameraManager = cameras;
            node.Add<ZQTouch>();
            node.Add<ZQInput_InGame_Clicker>().GameManager = game;
            stages = node.Add<SubSystemManager>();
            stages->CameraManager = cameras;
            stages->UserInput = node.Add<ZQUserInput>();
            stages->SubSystem_Clicker = node.Add<LookAround>();
        });
        CoefficientManager::TapBase = 1;
        RunFrames();
    }
    // The tap value is static and outlives the fixture, so it is put back for tests that expect no
    // pay.
    ~FlowTest() override { CoefficientManager::TapBase = 0; }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so code that asks for the time during the step gets the end
            // of that frame.
            clock.Advance(1.0 / 60);
            Engine::Step(1.0 / 60);
        }
    }
    // Rounds, since a product such as 0.55 * 60 may fall just short of 33 and would lose a frame
    // if cut off.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

    void Press(Vec2 place, int finger = 0) {
        Input::Feed::Press(finger, place);
        RunFrames();
    }
    void Release(Vec2 place, int finger = 0) {
        Input::Feed::Release(finger, place);
        RunFrames();
    }
    /// Moves a finger that is down, a step each frame.
    void Slide(Vec2 from, Vec2 to, int frames, int finger = 0) {
        // Counting from 1 skips the start and lands exactly on the end. The finger jumps if it was
        // not already near the start, which one rubbing test uses on purpose.
        for (int i = 1; i <= frames; ++i) {
            Input::Feed::Move(finger, Lerp(from, to, static_cast<float>(i) / frames));
            RunFrames();
        }
    }

    double Red() const { return game->GetResourceNumber(Enum_ResourceType::Red); }
    std::vector<std::string> LinesStarting(std::string_view start) const {
        std::vector<std::string> lines;
        std::ranges::copy_if(log, std::back_inserter(lines), [&](auto& line) { return line.starts_with(start); });
        return lines;
    }

    SimulatedClock clock;
    QPSerializationData* save;
    Handle<ZQGameManager> game;
    Handle<ZQCameraManager> cameras;
    Handle<SubSystemManager> stages;
};
