#pragma once

#include <array>
#include <string>

class Json;

/// The identifiers under which the games service knows the game's achievements.
struct AchievementIDs {
    // Unlocked by the first event of their kind.
    std::string FirstTreeLevelUp = "first_tree_level";
    std::string FirstFlowerLevelUp = "first_plant_level";
    std::string FirstFriend = "first_friend";
    std::string FirstVideo = "first_video";
    // Counted in steps.
    std::string TreeLevel = "tree_level";
    std::string FlowerLevelUps = "plant_levels";
    std::string Friends = "friends";
    std::string Videos = "videos";
    std::string Taps = "taps";
    std::string Attendance = "attendance";
    std::string PlayTimeShort = "play_time_short";
    std::string PlayTimeLong = "play_time_long";
    /// For the first use of the skills 1 to 6.
    std::array<std::string, 6> Skills = {"skill_1", "skill_2", "skill_3", "skill_4", "skill_5", "skill_6"};

    void Describe(Json& json);
};

/// Where the game's services are and what they call it. The defaults are the build's; a settings file overrides them.
struct ServiceSettings {
    static ServiceSettings Current;

    std::string VersionServerHost = "127.0.0.1";
    std::array<int, 2> VersionServerPorts = {10000, 10001};
    /// Stands for the game server until the version server has named it.
    std::string PlaceholderHost = "127.0.0.1";
    std::array<std::string, 5> NtpHosts = {"pool.ntp.org", "time.google.com", "time.cloudflare.com", "time.apple.com",
                                           "time.nist.gov"};
    int NtpPort = 123;

    std::string SupportAddress = "support@skyvine.example";
    std::string PrivacyPolicyUrl = "https://skyvine.example/privacy";
    /// Opened when the server demands an update.
    std::string StorePageUrl = "https://skyvine.example/download";

    std::string ActivityClass = "example.skyvine.SkyvineActivity";
    std::string FileProviderAuthority = "example.skyvine.files";
    std::string AdsGameID = "skyvine";
    /// What the desktop's test store signs receipts with. The local server makes it up and names it in its settings.
    std::string TestStoreKey;

    std::string TreeLeaderboardID = "tree_level_board";
    AchievementIDs Achievements;

    void Describe(Json& json);
    /// Whether every port lies in 1 to 65535.
    bool HasValidPorts() const;
};
