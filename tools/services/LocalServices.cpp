#include "services/LocalServices.h"

#include "data/tables/TableData.h"
#include "platform/desktop/Files.h"
#include "services/ServiceSettings.h"
#include "services/server/Packets.h"

namespace {

constexpr std::string_view API_PATH = "/api/";
constexpr std::string_view PATCH_PATH = "/patches/";

ServerConfig LoadConfig(const std::filesystem::path& file) {
    ServerConfig config;
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) SaveJsonFile(file, config);
    if (text && !Json::Read(*text, config)) throw std::runtime_error(file.string() + " is no valid configuration");
    return config;
}

std::vector<int> ReadOneTimeItems(const std::filesystem::path& tables) {
    const std::filesystem::path file = tables / "ShopItemInfo.bytes";
    if (tables.empty() || !std::filesystem::exists(file)) return {};
    TableData data;
    data.Initialize({&file, 1}, {});
    std::vector<int> items;
    for (const TableHeader_ShopItemInfo& item : *data.GetEnumerableOrNull<TableHeader_ShopItemInfo>()) {
        if (item.IsCheckDuplicate) items.push_back(item.ID);
    }
    return items;
}

} // namespace

LocalServices::LocalServices(const Options& options)
    : config(LoadConfig(options.Folder / "config.json")),
      game(options.Folder, config, ReadOneTimeItems(options.Tables)),
      gameListener(options.GamePort, [this](const auto& request) { return ServeGameServer(request); }),
      time(options.TimePort, options.UtcNow) {
    game.SetPatchUrl(fmt::format("http://{}:{}{}", HttpListener::HOST, gameListener.Port(), PATCH_PATH));
    for (size_t i = 0; i < versionListeners.size(); ++i) {
        versionListeners[i].emplace(options.VersionPorts[i],
                                    [this](const auto& request) { return ServeVersionServer(request); });
    }
}

void LocalServices::Configure(ServiceSettings& settings) {
    settings.VersionServerHost = HttpListener::HOST;
    settings.VersionServerPorts = {versionListeners[0]->Port(), versionListeners[1]->Port()};
    settings.NtpHosts.fill(HttpListener::HOST);
    settings.NtpPort = time.Port();
    settings.TestStoreKey = game.StoreKey();
}

std::optional<std::string> LocalServices::ServeVersionServer(const HttpListener::Request& request) const {
    ServiceGroupReq asked;
    if (!request.IsPost || request.Path != "/api/ServiceGroup" || !Json::Read(request.Body, asked)) return std::nullopt;
    ServiceGroupAck answer;
    answer.serviceGroup = config.ServiceGroup;
    answer.gameServerIP = HttpListener::HOST;
    answer.gameServerPort = gameListener.Port();
    return Json::Write(answer);
}

std::optional<std::string> LocalServices::ServeGameServer(const HttpListener::Request& request) {
    if (request.IsPost && request.Path.starts_with(API_PATH)) {
        return game.Handle(request.Path.substr(API_PATH.size()), request.Body);
    }
    if (request.IsPost || !request.Path.starts_with(PATCH_PATH)) return std::nullopt;
    // Only the last part counts, so that no path leads out of the folder.
    return ReadWholeFile(game.PatchFolder / std::filesystem::path(request.Path).filename());
}
