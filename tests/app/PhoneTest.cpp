// The simulated phone that scripts play on, across the game's restarts.

#include "app/ScriptedRunTest.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"

namespace {

using PhoneTest = ScriptedRunTest;

TEST_F(PhoneTest, ARestartClosesTheGameButKeepsThePhonesClockAndNetwork) {
    const struct {
        const char* Script;
        bool IsOnline;
        double ClockShift;
    } CASES[] = {
        {"network off\nclock 3600\nrestart 60", false, 3600},
        {"network off\nclock 3600\nrestart\nnetwork on\nclock -3600\nrestart", true, 0},
    };
    for (const auto& [script, isOnline, clockShift] : CASES) {
        options.Offline = false;
        options.ClockShift = 0;
        ASSERT_TRUE(Play(script)) << script;
        // The game that starts next, as after one more restart.
        EXPECT_TRUE(Launch(options, [&](Phone& phone) {
            const double shift = (Time::UtcNow() - phone.TrueTime()).TotalSeconds();
            return Reachability::IsDisconnected() != isOnline && std::abs(shift - clockShift) < 1e-3;
        })) << script;
    }
}

} // namespace
