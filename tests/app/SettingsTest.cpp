/*
 * Checks where the game keeps its data by default, how a settings file changes the service
 * settings, and that one game at a time can hold a data folder. The service settings and the
 * environment belong to the whole process, so the fixture remembers what a test changes and its
 * destructor puts it back for the tests that follow.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "app/FolderLock.h"
#include "app/Settings.h"
#include "data/DataTest.h"
#include "services/ServiceSettings.h"

namespace {

using namespace testing;

class SettingsTest : public DataTest {
protected:
    ~SettingsTest() override {
        ServiceSettings::Current = original;
        for (const auto& [name, value] : environment) {
            // An empty optional means the variable did not exist, which differs from an empty
            // value, so it is removed again.
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
        }
    }
    void SetEnvironment(const char* name, const char* value) {
        // Later calls for the same name would record the test's own value as the old one.
        if (!environment.contains(name)) {
            const char* old = std::getenv(name);
            environment[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }

    const ServiceSettings original = ServiceSettings::Current;
    // Keys compare as pointers, so repeated calls share a record when they pass the same literal,
    // as the loop over the XDG cases does.
    std::map<const char*, std::optional<std::string>> environment;
};

TEST_F(SettingsTest, TheDataFolderFollowsXdgAndOnlyAnAbsoluteOne) {
    SetEnvironment("HOME", "/home/gardener");
    const std::pair<const char*, const char*> cases[] = {
        {"/xdg/data", "/xdg/data/skyvine"},
        {"relative/data", "/home/gardener/.local/share/skyvine"},
        {"", "/home/gardener/.local/share/skyvine"},
        {nullptr, "/home/gardener/.local/share/skyvine"},
    };
    for (const auto& [xdg, expected] : cases) {
        SetEnvironment("XDG_DATA_HOME", xdg);
        EXPECT_EQ(Settings::DefaultDataFolder(), expected) << (xdg ? xdg : "unset");
    }
}

TEST_F(SettingsTest, AFileOverridesWhatItNamesWarnsOfTheUnknownAndRefusesTheWrong) {
    Write("good.json", R"({"ntpPort": 1123, "ntpPorts": 5})");
    Settings::Load(folder / "good.json");
    EXPECT_EQ(ServiceSettings::Current.NtpPort, 1123);
    EXPECT_EQ(ServiceSettings::Current.VersionServerHost, original.VersionServerHost);
    EXPECT_THAT(log, Contains(HasSubstr("no setting \"ntpPorts\"")));

    // Refused are a wrong type, broken JSON, a list in place of an object, ports outside 1 to
    // 65535 and a bad port within a list. The message has to name the file.
    for (const char* wrong : {R"({"ntpPort": "many"})", "{", "[]", R"({"ntpPort": 70000})", R"({"ntpPort": 0})",
                              R"({"versionServerPorts": [10000, -1]})"}) {
        Write("wrong.json", wrong);
        EXPECT_THAT([&] { Settings::Load(folder / "wrong.json"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("wrong.json")))
            << wrong;
    }
    EXPECT_THAT([&] { Settings::Load(folder / "none.json"); }, Throws<std::runtime_error>());
}

TEST_F(SettingsTest, OneGameHoldsADataFolderUntilItEnds) {
    {
        // Neither folder exists beforehand. The lock ends with the block, after which the same
        // folder can be taken again.
        const FolderLock first(folder / "player");
        EXPECT_THAT([&] { FolderLock second(folder / "player"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
        const FolderLock other(folder / "another");
    }
    const FolderLock again(folder / "player");
}

} // namespace
