/*
 * Provides the fixture that runs the game's services on a desktop platform and local servers, all
 * under one simulated clock. A test usually calls `StartServers` first, which also points the
 * settings at them, and then `Launch` or `LaunchGarden`. Either side can be restarted alone:
 * objects and login state are dropped, but the files under the test's folder stay, as they would
 * between two runs. Time passes only through `Run` or by moving `clock` directly.
 */
#pragma once

#include "data/DataTest.h"
#include "data/common/PathBinder.h"
#include "data/save/UserSerializationData.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/scene/Scenes.h"
#include "flow/game/ZQGameManager.h"
#include "platform/desktop/DesktopPlatform.h"
#include "scenes/services/ServiceObjects.h"
#include "services/LocalServices.h"
#include "services/ServiceSettings.h"
#include "services/SettleExchanges.h"
#include "services/bridge/NativePlugin.h"
#include "services/server/NetworkManager.h"

/// The services' lasting objects on a desktop platform, with the local servers and a simulated clock, but no scenes.
class ServicesTest : public DataTest {
protected:
    // The row that `Launch` loads for this ID sells 50 gems.
    static constexpr int GEM_PACK = 1;

    ServicesTest() {
        Reachability::AcceptLoopback(true);
        Reachability::SetDisconnected(false);
        RegisterServiceTemplates();
        std::filesystem::create_directories(PathBinder::TableDataPath());
    }
    // Closes the engine while the platform, servers and clock still exist, before the members are
    // destroyed.
    ~ServicesTest() override { Close(); }

    /// Starts, or restarts, the servers with this "config.json".
    void StartServers(std::string_view config = "{}") {
        // The old servers go before the new configuration is written, and their folder is kept, so
        // accounts and used coupons survive.
        servers.reset();
        Write("server/config.json", config);
        servers.emplace(
            LocalServices::Options{.Folder = folder / "server", .UtcNow = [this] { return clock.TrueUtcNow(); }});
        // Writes into the shared settings, so a test that changes an address or key there must do
        // it after this call.
        servers->Configure(ServiceSettings::Current);
    }

    /// Starts, or restarts, the game's side.
    void Launch() {
        Close();
        TableDataManager::LoadTexts(
            {{"CommonConfig", "CouponRewardValue;100"}, {"ShopItemInfo", "1;Cash;Gem;50;Cash;0;0;;;true;0.0.0;false"}});
        platform.emplace(DesktopOptions{
            .Folder = folder / "device",
            .Gallery = folder / "gallery",
            .ActivityClass = ServiceSettings::Current.ActivityClass,
            .StoreKey = ServiceSettings::Current.TestStoreKey,
            .FindProduct =
                [](const std::string&) {
                    return StoreProduct{"Gems", "$1.00"};
                },
        });
        // The platform has to be in place before these objects are created.
        NativePlugin::CreateIfMissing();
        APIManager::CreateIfMissing();
        Node::Create("SaveStore").Add<UserSerializationData>();
        Node::Create("NetworkManager").Add<NetworkManager>();
        Run(0.1);
    }

    /// Launches with a game manager that only has a wallet, and with the login loop running.
    void LaunchGarden(bool signIn = false) {
        Launch();
        // A launch may open with a screen, which would otherwise be left waiting. Answer 0 accepts
        // it and 1 declines.
        if (Screen()) Answer(signIn ? 0 : 1);
        Node& node = Node::Create("Manager");
        // Made inactive before the component is added, so the manager does not start up as it
        // would in a real scene.
        node.SetActive(false);
        ZQGameManager::Instance = node.Add<ZQGameManager>();
        ZQGameManager::Instance->platformData = &Save();
        NetworkManager::Instance->StartRoutine(NetworkManager::ServerLoginLoop([this] { ++logins; }));
        Run(3.5);
    }

    void Close() {
        // The engine's objects go first, while the platform they use is still there. The static
        // login state has to be cleared by hand, or the next launch would begin already logged in.
        Engine::Shutdown();
        platform.reset();
        NetworkManager::ClearLoginAccount();
        NetworkManager::IsCheckServiceGroup = NetworkManager::IsCheckVersion = false;
        NetworkManager::IsForceUpdateVersion = false;
        NetworkManager::ServiceGroupType = ServiceGroupString::None;
    }

    void Run(double seconds) {
        // Moves in whole steps, so a time that is no multiple of the step is rounded up. The clock
        // advances before the engine, which thus sees the new time within the step.
        for (double left = seconds; left > 0; left -= Time::FIXED_STEP) {
            clock.Advance(Time::FIXED_STEP);
            Engine::Step(Time::FIXED_STEP);
            SettleExchanges();
        }
    }

    const ScreenRequest* Screen() { return platform->Screens().FrontOrNull(); }
    void Answer(int answer) {
        // Fails the test if no screen is open, instead of answering nothing.
        ASSERT_TRUE(Screen());
        platform->Screens().Answer(answer);
        Run(0.2);
    }

    static QPSerializationData& Save() { return UserSerializationData::Instance->GetSerializationData(); }
    static APIManager& Facade() { return *APIManager::Instance; }
    int CountLines(std::string_view text) const {
        // Counts lines and not occurrences. An empty text matches every line.
        return static_cast<int>(std::ranges::count_if(log, [&](auto& line) { return line.find(text) != line.npos; }));
    }

    // Declared before the servers, whose time callback reads it, so it outlives them.
    SimulatedClock clock;
    std::optional<LocalServices> servers;
    std::optional<DesktopPlatform> platform;
    // Keeps counting over repeated launches in one test.
    int logins = 0;
};
