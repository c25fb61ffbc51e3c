#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/Time.h"
#include "services/GameServer.h"
#include "services/HttpListener.h"
#include "services/TimeServer.h"

struct ServiceSettings;

/// The outside world on loopback, for as long as it lives: the version server, the game server and a time server.
class LocalServices {
public:
    struct Options {
        /// Holds "config.json", the accounts in "records.json", and the packs to hand out in "patches".
        std::filesystem::path Folder;
        /// The table files that say which shop items can be bought only once; may be empty.
        std::filesystem::path Tables;
        // 0 takes a free port.
        std::array<int, 2> VersionPorts{};
        int GamePort = 0;
        int TimePort = 0;
        std::function<DateTime()> UtcNow = Time::UtcNow;
    };

    /// Writes a default configuration where there is none. Throws when a file is damaged or a port is taken.
    explicit LocalServices(const Options& options);

    /// Points the game at these servers.
    void Configure(ServiceSettings& settings);

private:
    std::optional<std::string> ServeVersionServer(const HttpListener::Request& request) const;
    std::optional<std::string> ServeGameServer(const HttpListener::Request& request);

    const ServerConfig config;
    GameServer game;
    HttpListener gameListener;
    std::array<std::optional<HttpListener>, 2> versionListeners;
    TimeServer time;
};
