/*
 * Builds one run of the game in a fixed order: take the folder lock, publish the data folder,
 * create the desktop platform from the options and the current service settings, register the
 * scenes and ask for the first. The service settings are read during construction, so they must be
 * loaded before. Teardown pauses and shuts down the engine while the platform and the lock, both
 * members, still exist.
 */
#include "app/Application.h"

#include <csignal>

#include "data/common/PathBinder.h"
#include "data/tables/TableDataManager.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/Engine.h"
#include "engine/core/Folders.h"
#include "engine/core/Format.h"
#include "engine/net/Reachability.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/DesktopPlatform.h"
#include "scenes/Scenes.h"
#include "scenes/services/ServiceObjects.h"
#include "services/ServiceSettings.h"

namespace {

/// The test store sells what the tables offer, at the tables' prices.
std::optional<StoreProduct> FindStoreProduct(const std::string& productID) {
    for (const auto& product : TableDataManager::Rows<TableHeader_StoreProductInfo>()) {
        if (product.ProductID != productID) continue;
        return StoreProduct{LocalLanguageManager::GetLocalString(Format("shop_item_name_{0}", product.ShopItemID)),
                            Format("${0:N2}", product.Price)};
    }
    // An ID that no table row carries yields no product.
    return std::nullopt;
}

DesktopOptions DescribeDevice(const Application::Options& options) {
    return {
        .Folder = options.DataFolder / "device",
        .Gallery = options.Scripted ? options.DataFolder / "Pictures" : "",
        .UseSession = !options.Scripted,
        .ActivityClass = ServiceSettings::Current.ActivityClass,
        .StoreKey = ServiceSettings::Current.TestStoreKey,
        .FindProduct = FindStoreProduct,
    };
}

} // namespace

// The lock comes first: if it throws, nothing below has run, and the destructor does not run
// either.
Application::Application(const Options& options) : lock(options.DataFolder) {
    // Under a limit on file sizes a write should fail and be logged, as on a full disk, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // `PathBinder` derives its paths from this folder, so it is set before the steps below can ask
    // for one.
    Folders::Data = options.DataFolder;
    platform = std::make_unique<DesktopPlatform>(DescribeDevice(options));
    PathBinder::Gallery = platform->GalleryFolder();
    Reachability::AcceptLoopback(Reachability::IsLoopback(ServiceSettings::Current.VersionServerHost));

    RegisterScenes(options.Development);
    BuildSystemScreenLayer(platform->Screens());
    Scenes::Load(FIRST_SCENE);
}

// The members go after this body, platform first and lock last, so the folder stays held until
// shutdown is over.
Application::~Application() {
    Engine::Pause();
    Engine::Shutdown();
}
