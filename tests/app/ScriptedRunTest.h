#pragma once

#include <sstream>
#include <string>

#include "data/DataTest.h"
#include "play/Launcher.h"

/// The whole game from its splash scene, played by a script on a data folder of its own that lasts for the test, so
/// that one run can leave a garden for the next.
class ScriptedRunTest : public DataTest {
protected:
    /// Runs the script's lines, which may include the play scripts of the project by their names.
    bool Play(const std::string& script) {
        std::istringstream text(script);
        return LaunchScript(options, ReadScript(text, Folders::Shipped / "../play/test"));
    }

    Phone::Options options{.DataFolder = folder};
};
