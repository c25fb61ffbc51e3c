/*
 * Binds the fields of the service settings to their JSON keys, holds the one shared instance that
 * the services read, and checks the ports.
 */
#include "services/ServiceSettings.h"

#include <algorithm>

#include "engine/net/Json.h"

ServiceSettings ServiceSettings::Current;

// The keys are the format of the settings file. A field may be renamed freely, but a changed key
// no longer matches the files that use the old one.
void AchievementIDs::Describe(Json& json) {
    json("firstTreeLevelUp", FirstTreeLevelUp)("firstFlowerLevelUp", FirstFlowerLevelUp);
    json("firstFriend", FirstFriend)("firstVideo", FirstVideo);
    json("treeLevel", TreeLevel)("flowerLevelUps", FlowerLevelUps)("friends", Friends)("videos", Videos);
    json("taps", Taps)("attendance", Attendance)("playTimeShort", PlayTimeShort)("playTimeLong", PlayTimeLong);
    json("skills", Skills);
}

void ServiceSettings::Describe(Json& json) {
    json("versionServerHost", VersionServerHost)("versionServerPorts", VersionServerPorts);
    json("placeholderHost", PlaceholderHost)("ntpHosts", NtpHosts)("ntpPort", NtpPort);
    json("supportAddress", SupportAddress)("privacyPolicyUrl", PrivacyPolicyUrl)("storePageUrl", StorePageUrl);
    json("activityClass", ActivityClass)("fileProviderAuthority", FileProviderAuthority);
    json("adsGameID", AdsGameID)("testStoreKey", TestStoreKey);
    json("treeLeaderboardID", TreeLeaderboardID)("achievements", Achievements);
}

// One bad port fails the whole check: 10000, 10001 and 123 pass, whereas a 0 or 65536 in any of
// the three places gives false.
bool ServiceSettings::HasValidPorts() const {
    const auto isPort = [](int port) { return port >= 1 && port <= 65535; };
    return std::ranges::all_of(VersionServerPorts, isPort) && isPort(NtpPort);
}
