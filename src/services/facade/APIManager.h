#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/format/Bytes.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "services/facade/AdUnitType.h"
#include "services/server/ServiceGroupString.h"

class Coupon;
class GoogleFirebase;
class GooglePlayGamesAPI;
class InAppPurchase;
class KilnAds;
class NTPThread;
struct QPSerializationData;
struct SavedGameMetadata;

/// The one door to the platform's services: sign-in, achievements, the cloud save, analytics, videos, purchases,
/// trusted time, native dialogs and the support mail. It lasts across scenes. Any callback may be empty.
class APIManager : public Component {
public:
    using Action = std::function<void()>;
    using ResultCallback = std::function<void(bool success)>;
    using BytesCallback = std::function<void(const Bytes&)>;

    static constexpr const char* TEMPLATE_KEY = "PreFab/APIs/APIManager";
    static constexpr const char* SavePlatformLoginKey = "SavePlatformLogin";

    static inline Handle<APIManager> Instance;

    /// Makes the lasting object from its template unless there is one.
    static void CreateIfMissing();

    // The games service. Reports made while signed out are dropped, callback and all; see `Platform::IsSignedIn`.

    /// Asks a new player, signs a returning one in silently, and leaves alone one who declined.
    void RecommendAuthenticate();
    /// Remembers the outcome, and calls back only on success.
    void Authenticate(Action callback = {}, bool silent = false);
    void SaveLastLoginState(bool success);
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    void UnlockAchievement(const std::string& id, ResultCallback callback = {});
    void IncrementAchievement(const std::string& id, int steps, ResultCallback callback = {});
    void SetStepsAtLeastAchievement(const std::string& id, int steps, ResultCallback callback = {});
    void ReportScore(const std::string& leaderboardID, int64_t score, ResultCallback callback = {});

    /// Once the player has confirmed, calls back with bytes that are known to hold a save.
    void LoadCloud(BytesCallback callback);
    /// Asks before it replaces an earlier save.
    void SaveCloud(const QPSerializationData& record);

    // Native dialogs. A title or a message that is no text key is shown as it is.

    void OnShowDialogOKButtons(std::string_view titleKey, std::string_view messageKey, Action onOK = {});
    void OnShowDialogYesOrNoButtons(std::string_view titleKey, std::string_view messageKey, Action onYes,
                                    Action onNo = {}, Action onNeutral = {});

    // Analytics, which only the `Release` group sends.

    void CheckServiceGroup(ServiceGroupString group);
    void SetLogUserID(const std::string& userID);
    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);

    // Videos and purchases

    AdStatus LoadRewardAd(AdUnitType unit) const;
    /// The reward runs after a video watched to its end, once the garden is running.
    bool ShowRewardAds(AdUnitType unit, Action reward);
    void BuyProduct(int salesID, std::string productID, std::function<void(const std::string& error)> onError);
    void BuyProductComplete(std::string receipt, std::string signature);

    /// UTC by a clock that the player cannot set; "never" until a time server has answered.
    DateTime GetServerTime() const;
    bool IsValidServerTime() const { return !GetServerTime().IsNever(); }

    void ContactMailSend();
    static std::string EscapeURL(std::string_view text);

    Handle<InAppPurchase> IAP;
    Handle<GoogleFirebase> FirebaseAPI;
    Handle<KilnAds> KilnAdsAPI;
    Handle<GooglePlayGamesAPI> PlayGamesAPI;
    Handle<NTPThread> ServerTimeThread;
    Handle<::Coupon> Coupon;

    void OnAwake() override;
    void OnStart() override;

private:
    Routine LoadCloudData(BytesCallback callback);
    void ConfirmCloudLoad(const SavedGameMetadata& slot, const BytesCallback& callback);
    void ReadCloud(const SavedGameMetadata& slot, const BytesCallback& callback);
    Routine SaveCloudData(Bytes bytes);
    void CommitCloud(const SavedGameMetadata& slot, const Bytes& bytes);
};
