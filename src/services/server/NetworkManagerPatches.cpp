// The login scene's chain: service group, version, table patch, text patch, scene change.

#include <algorithm>
#include <charconv>

#include "data/common/ClientVersionValue.h"
#include "data/common/PathBinder.h"
#include "data/tables/Packer.h"
#include "data/tables/TableData.h"
#include "data/tables/TableDataManager.h"
#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "services/server/SendPacket.h"

namespace {

/// Neither unpacker reads a stream larger than `MAX_DATA_BYTES`, and a deflated one may exceed what it holds by the
/// headers of its stored blocks, five bytes in every 16 KiB at worst.
constexpr size_t MAX_PACK_BYTES = MAX_DATA_BYTES + MAX_DATA_BYTES / 1024;
/// Every table of the game comes to about 70 KB, so a full patch needs no more than 5 KB a second. The login scene
/// waits for two downloads at most, so even when both crawl the title comes no more than 30 seconds late.
constexpr double PACK_TIMEOUT_SECONDS = 15;

/// The file name in the address, without its extension, as a number.
std::optional<int> PackVersion(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const std::string name = std::filesystem::path(url).stem().string();
    int version = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), version);
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return version;
}

/// Unpacks a patch beside the table folder, and moves its files in only when every table among them loads: a table that
/// cannot be read keeps the game out of the garden, and once its version is stored no later start fetches a mended
/// one. Throws otherwise, leaving the table folder as it was.
void Install(const std::function<void(const std::filesystem::path&)>& unpack) {
    namespace fs = std::filesystem;
    const fs::path tables = PathBinder::TableDataPath();
    const fs::path incoming = fs::path(tables).concat(".incoming");
    // Also what an earlier run left behind when it ended half-way.
    const auto clear = [&] {
        std::error_code ignored;
        fs::remove_all(incoming, ignored);
    };
    clear();
    try {
        fs::create_directories(incoming);
        unpack(incoming);
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(incoming)) files.push_back(entry.path());
        TableData().Initialize(files, TableDataManager::PLAIN_NAMES);
        fs::create_directories(tables);
        for (const fs::path& file : files) fs::rename(file, tables / file.filename());
    } catch (...) {
        clear();
        throw;
    }
    clear();
}

} // namespace

void NetworkManager::SendLogin(Routine sceneChange) {
    sceneChangeRoutine = std::move(sceneChange);
    StartRoutine(RunLoginChain());
}

void NetworkManager::SetLog(const std::string& text) {
    if (MessageLable) MessageLable->SetText(text);
    Log::Info("{}", text);
}

void NetworkManager::ChangeScene() {
    SetLog("Called NetworkManager ChangeScene....");
    StartRoutine(std::move(sceneChangeRoutine));
}

Routine NetworkManager::RunLoginChain() {
    Caller caller;
    co_await RequestServiceGroup(caller);
    SetLog("Checking service group...");
    if (caller.ErrorCode == ErrCode::ErrNone) {
        if (ServiceGroup) ServiceGroup->SetText(EnumName(ServiceGroupType));
        co_await RequestVersion(caller);
        SetLog("Checking version...");
    }
    if (caller.ErrorCode == ErrCode::ErrNone) {
        const VersionAck version = caller.Answer<VersionAck>();
        ForgetVersionsPastTheServers(version);
        co_await PatchTables(version);
        co_await PatchTexts(version.LocalizeUrl);
    } else {
        SetLog(caller.ErrorText);
    }
    ChangeScene();
}

void NetworkManager::TakeShippedVersions() {
    SetRevision(ClientVersionValue::Revision);
    SetLocalizeVersion(ClientVersionValue::LocalizeVersion);
}

void NetworkManager::ForgetVersionsPastTheServers(const VersionAck& version) {
    // No patch brings a version that the server does not offer: something outside the game wrote it, and it would
    // keep every later patch away. A server that offers no pack says nothing of them, and the shipped versions are
    // where this leads, so they are never past.
    const std::optional<int> texts = version.LocalizeUrl.empty() ? std::nullopt : PackVersion(version.LocalizeUrl);
    const bool isRevisionPast =
        !version.DataUrl.empty() && Revision() > std::max(version.Revision, ClientVersionValue::Revision);
    const bool isTextsPast = texts && LocalizeVersion() > std::max(*texts, ClientVersionValue::LocalizeVersion);
    if (!isRevisionPast && !isTextsPast) return;

    Log::Warning("Revision {} and LocalizeVersion {} are past the server's; the shipped {} and {} take their place",
                 Revision(), LocalizeVersion(), ClientVersionValue::Revision, ClientVersionValue::LocalizeVersion);
    TakeShippedVersions();
    SaveTableInfo();
}

Routine NetworkManager::PatchTables(VersionAck version) {
    if (Revision() >= version.Revision) return {};
    return FetchPack(version.DataUrl, "Checking data...", [this, version](const std::string& pack) {
        Install([&](const auto& folder) { Packer::UnpackToDevice(AsBytes(pack), folder, version.EncryptionKey); });
        SetRevision(version.Revision);
    });
}

Routine NetworkManager::PatchTexts(std::string url) {
    if (url.empty()) return {};
    const std::optional<int> version = PackVersion(url);
    if (!version) {
        Log::Warning("The text pack is skipped: its name is no number");
        return {};
    }
    Log::Info("Ack LocalizeVersion: {}", *version);
    if (LocalizeVersion() >= *version) return {};
    return FetchPack(url, "Check localization data...", [this, version](const std::string& pack) {
        Install([&](const auto& folder) { Packer::UnpackZipToDevice(AsBytes(pack), folder); });
        SetLocalizeVersion(*version);
    });
}

Routine NetworkManager::FetchPack(std::string url, std::string message, std::function<void(const std::string&)> apply) {
    HttpRequest download = HttpRequest::Download(url, PACK_TIMEOUT_SECONDS, MAX_PACK_BYTES);
    while (!download.IsDone()) co_await NextFrame();
    SetLog(message);
    if (download.Failed()) co_return SetLog(download.Error());

    Log::Info("Download size: {}", download.Body().size());
    Log::Info("{}", PathBinder::TableDataPath().string());
    if (download.Body().empty()) co_return;
    try {
        apply(download.Body());
        SaveTableInfo();
    } catch (const std::exception& failure) {
        Log::Warning("The pack is skipped: {}", failure.what());
    }
}
