/*
 * Gives engine tests a fixture that steps frames by hand and shuts the engine down after each
 * test.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

/// An empty engine on a simulated clock of 60 frames a second.
class EngineTest : public testing::Test {
protected:
    // The clock is a member, so it still exists while Shutdown runs.
    ~EngineTest() override { Engine::Shutdown(); }

    void RunFrames(int count = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            Engine::Step(seconds);
        }
    }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

    SimulatedClock clock;
};

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    // A NaN distance fails this comparison and so counts as not near.
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}
