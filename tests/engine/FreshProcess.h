#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Folders.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/net/Reachability.h"
#include "engine/render/Renderer.h"

/// Puts the engine's process-wide state back as a program finds it at its start: no scene, the machine's clock, the
/// generator's first draws, a 1280 by 720 screen, a log that prints from info up and has counted no error, no missing
/// asset, no data folder and a network that only a real interface reaches.
inline void ResetEngine() {
    Engine::Shutdown();
    Clock::Install(nullptr);
    Random::Seed(std::mt19937_64::default_seed);
    Screen::SetWindowSize(1280, 720);
    Screen::SetResolution(1280, 720);
    Log::SetListener({});
    Log::SetPrintedLevel(Log::Level::Info);
    Log::ResetErrorCount();
    Assets::ForgetMissing();
    Folders::Data.clear();
    Reachability::AcceptLoopback(false);
    Reachability::SetDisconnected(false);
    Engine::TargetFrameRate = 60;
    Engine::VerticalSync = false;
    Renderer::DrawOnTop = {};
}

/// Runs a reset after every test, so that each test begins in the state that the first one found, whichever ran
/// before it and in whatever order. A test program installs one, from a static initialiser.
class FreshProcess : public testing::EmptyTestEventListener {
public:
    static bool Install(std::function<void()> reset) {
        testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess(std::move(reset)));
        return true;
    }

    void OnTestEnd(const testing::TestInfo&) override { reset(); }

private:
    explicit FreshProcess(std::function<void()> reset) : reset(std::move(reset)) {}

    std::function<void()> reset;
};
