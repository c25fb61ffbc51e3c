// The games service, the cloud slot and the analytics milestones.
#include <limits>

#include "data/save/UserSerializationData.h"
#include "data/text/ExtensionMethods.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "flow/game/ZQGameManager.h"
#include "platform/Platform.h"
#include "services/facade/APIManager.h"
#include "services/server/NetworkManager.h"

namespace {

// Limits the events of one total in one call. The rest follow on later calls, because the last
// logged value remembers how far the reports got.
constexpr int MOST_MILESTONES_AT_ONCE = 10;

/// Reports every `step`th power of ten that the total has reached, up to the power `ceiling`.
void LogPowersOfTen(UserInfo& user, Enum_EventLogPropertyType kind, int step, int ceiling) {
    // A reference into the user data, so moving the mark below changes what the next call starts
    // from.
    double& lastLogged = user.PropertyLastEventLog[ToInt(kind)];
    const int reached = ExtensionMethods::GetExponentValue(user.PropertyCumulativeAmount[ToInt(kind)]);
    int power = ExtensionMethods::GetExponentValue(lastLogged);
    // With a step of 3, a mark at power 3 and a total at power 8, only power 6 is sent, since 8 -
    // 6 is less than 3.
    for (int sent = 0; sent < MOST_MILESTONES_AT_ONCE && power < ceiling && reached - power >= step; ++sent) {
        power += step;
        lastLogged = std::pow(10.0, power);
        const std::string name = Format("{0}_{1}", kind, ExtensionMethods::ToCurrencyString(lastLogged));
        APIManager::Instance->LogEvent(name);
        Log::Info("LogEventPropertyExpType.{}", name);
    }
}

// Gems grow slowly, so their marks lie a fixed distance apart instead of at powers of ten. The
// step is read again each turn: from 900 with a total of 1,700 it reports 1,000 and then 1,500,
// and stops because 200 is less than 500.
void LogGems(UserInfo& user, Enum_EventLogPropertyType kind) {
    double& lastLogged = user.PropertyLastEventLog[ToInt(kind)];
    for (int sent = 0; sent < MOST_MILESTONES_AT_ONCE; ++sent) {
        const int step = ZQGameManager::GetLogDiffValue(lastLogged);
        if (user.PropertyCumulativeAmount[ToInt(kind)] - lastLogged < step) return;
        lastLogged += step;
        const std::string name = Format("{0}_{1}", kind, lastLogged);
        APIManager::Instance->LogEvent(name);
        Log::Info("LogEventPropertyGemType.{}", name);
    }
}

// Someone already signed in gets the screen directly, and onSignIn does not run.
void OpenSignedIn(void (APIManager::*screen)(), std::function<void()> onSignIn) {
    if (!APIManager::Instance) return;
    if (Platform::IsSignedIn()) return std::invoke(screen, APIManager::Instance);
    // Captured by value, since the sign-in may finish after this function has returned.
    APIManager::Instance->Authenticate([screen, onSignIn] {
        if (onSignIn) onSignIn();
        std::invoke(screen, APIManager::Instance);
    });
}

} // namespace

// Signing in here runs only the callback and opens no screen, unlike ShowAchievement.
void ZQGameManager::LoginPlatform(std::function<void()> callback) {
    if (!APIManager::Instance) return;
    if (Platform::IsSignedIn()) {
        APIManager::Instance->ShowAchievementsUI();
    } else {
        APIManager::Instance->Authenticate(std::move(callback));
    }
}

void ZQGameManager::ShowLeaderBoard(std::function<void()> callback) {
    OpenSignedIn(&APIManager::ShowLeaderboardUI, std::move(callback));
}

void ZQGameManager::ShowAchievement(std::function<void()> callback) {
    OpenSignedIn(&APIManager::ShowAchievementsUI, std::move(callback));
}

void ZQGameManager::SaveToPlatformCloud() {
    if (!APIManager::Instance) return;
    // Comes before both writes, so that what it records is in the local save and in the cloud
    // copy.
    RecordingServerTime();
    FileSave(false);
    APIManager::Instance->SaveCloud(*platformData);
}

void ZQGameManager::RestorePlatformDataFromCloud() {
    if (!APIManager::Instance) return;
    APIManager::Instance->LoadCloud([self = Handle(this)](const Bytes& bytes) {
        // The manager may be gone by the time the bytes arrive.
        if (self) self->RestoreFrom(bytes);
    });
}

void ZQGameManager::RestoreFrom(std::span<const uint8_t> bytes) {
    // Unreadable bytes end the restore here, before the local save is overwritten or the scene
    // left.
    if (!UserSerializationData::Instance->DataLoad(bytes)) return;

    // It was granted to the garden that has just been replaced.
    friendInFlight = nullptr;
    FileSave(true);
    EndScene("TitleScene");
}

void ZQGameManager::LogEventProperty() {
    if (AppPause || !EnterGame || !APIManager::Instance) return;
    if (!NetworkManager::IsCheckServiceGroup || NetworkManager::ServiceGroupType != ServiceGroupString::Release) return;
    // The marks move as events are handed over, so offline they must stay put for the milestones
    // to go out later.
    if (!NetworkManager::InternetReachable()) return;

    using enum Enum_EventLogPropertyType;
    UserInfo& user = platformData->UserInfo;
    LogPowersOfTen(user, Red, 3, 300);
    LogPowersOfTen(user, Green, 1, 10);
    LogPowersOfTen(user, Starlight, 2, 200);
    LogGems(user, Gem);
    LogGems(user, GemUsage);
}

// The limits are exclusive: 999 gives 100, while 1,000 already gives 500. From a million on, the
// step is the largest int, which in practice ends the reports.
int ZQGameManager::GetLogDiffValue(double lastLogged) {
    constexpr std::pair<int, int> STEP_BELOW[] = {{1'000, 100},      {10'000, 500},     {50'000, 2'500},
                                                  {200'000, 10'000}, {500'000, 20'000}, {1'000'000, 50'000}};
    for (const auto& [limit, step] : STEP_BELOW) {
        if (lastLogged < limit) return step;
    }
    return std::numeric_limits<int>::max();
}
