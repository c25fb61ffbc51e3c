/*
 * Prepares the table folder before the title scene loads from it. `OnStart` runs `LogIn`, which
 * awaits the folder's preparation, then the consent check, and finally hands `GotoMainScene` to
 * the network manager as the way on. The order matters, because the consent step loads its tables
 * from the folder that the first step has filled.
 */
#include "flow/scenes/ZQLoginScene.h"

#include <filesystem>

#include "data/common/ClientVersionValue.h"
#include "data/common/PathBinder.h"
#include "data/save/UserSerializationData.h"
#include "data/tables/TableDataManager.h"
#include "data/tables/TableFolder.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "flow/scenes/LastingObjects.h"
#include "services/server/NetworkManager.h"

namespace {

namespace fs = std::filesystem;

/// Long enough for a line of progress to be drawn.
constexpr float GLANCE_SECONDS = 0.1f;

// Lists the files up front, so that the caller can delete them without changing a folder that is
// still being walked. Subfolders are left out, and a folder that cannot be opened gives an empty
// list instead of an exception.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_directory(error)) files.push_back(entry.path());
    }
    return files;
}

} // namespace

void ZQLoginScene::OnAwake() {
    LastingObjects::CreateServices();
}

void ZQLoginScene::SetLog(const std::string& message) {
    if (progressLabel) progressLabel->SetText(message);
    Log::Info("{}", message);
}

Routine ZQLoginScene::LogIn() {
    co_await PrepareTableFolder();
    co_await CheckConsentAdID();
    NetworkManager::Instance->SendLogin(GotoMainScene());
}

Routine ZQLoginScene::PrepareTableFolder() {
    const fs::path folder = PathBinder::TableDataPath();
    std::error_code error;
    fs::create_directories(folder, error);
    const std::vector<std::string> names = TableDataManager::GetDataNames();
    SetLog(Format("Check streaming assets table count: {0}", names.size()));
    co_await RealSeconds(GLANCE_SECONDS);

    // The tables are outdated when the stored revision is below the one built into the client: 5
    // against 6 empties the folder, 6 against 6 keeps it.
    const bool isOutdated = NetworkManager::Instance->Revision() < ClientVersionValue::Revision;
    if (isOutdated) co_await EmptyTableFolder();
    // Something outside the game damaged them. The shipped copies take their place below, and the versions go back to
    // the shipped ones, so that the next patches bring whatever those lack.
    const bool isDamaged = !TableFolder::SetUnreadableAside(folder).empty();

    for (const std::string& name : names) {
        const fs::path target = folder / name;
        Log::Info("Check exists {}", target.string());
        // A table that is already there is kept, so a patched copy is not overwritten by the
        // shipped one. When `CopyShipped` returns false, the loop goes on to the next name without
        // a progress line.
        if (fs::exists(target, error) || !TableFolder::CopyShipped(name, folder)) continue;
        SetLog(Format("Copy to {0}", (PathBinder::StreamingAssetsPath() / name).string()));
        // Giving up the frame after each copy lets its progress line appear.
        co_await NextFrame();
    }

    if (isOutdated || isDamaged) NetworkManager::Instance->TakeShippedVersions();
    NetworkManager::Instance->SaveTableInfo();
}

Routine ZQLoginScene::EmptyTableFolder() {
    SetLog("Delete old local cache...");
    co_await RealSeconds(GLANCE_SECONDS);
    for (const fs::path& file : FilesIn(PathBinder::TableDataPath())) {
        SetLog(Format("Delete - {0}", file.string()));
        std::error_code error;
        if (!fs::remove(file, error)) Log::Error("Cannot delete {}: {}", file.string(), error.message());
        co_await NextFrame();
    }
}

Routine ZQLoginScene::CheckConsentAdID(std::function<void()> callback) {
    // This has to stay a reference to the live save data: the loop below ends only when the
    // consent is set in that same object.
    const QPSerializationData& save = UserSerializationData::Instance->GetSerializationData();
    if (!save.UserAccountInfo.ConsentAdID) {
        // Needed only when the panel is shown, and the tables are loaded before the language is
        // chosen.
        TableDataManager::Load(PathBinder::TableDataPath());
        LocalLanguageManager::SelectCode = LocalLanguageManager::Known(save.UserInfo.SelectCountryCode);
        ConsentPanel->SetActive(true);
        while (!save.UserAccountInfo.ConsentAdID) co_await Seconds(1);
    }
    ConsentPanel->SetActive(false);
    if (callback) callback();
}

Routine ZQLoginScene::GotoMainScene() {
    co_await RealSeconds(1);
    Log::Info("Call LoadScene - TitleScene");
    Scenes::Load("TitleScene");
}
