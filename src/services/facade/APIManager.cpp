/*
 * Gives the game a single place to reach sign-in, achievements, analytics, ads, purchases, server
 * time and support mail. Most methods pass their arguments straight on to a child component, which
 * OnAwake looks up, so they may be used only after that. What the class adds itself is the
 * remembered sign-in outcome, the limit on analytics, the translation of dialog texts and the
 * composition of the mail.
 */
#include "services/facade/APIManager.h"

#include "data/common/ClientVersionValue.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "services/ServiceSettings.h"
#include "services/facade/GoogleFirebase.h"
#include "services/facade/GooglePlayGamesAPI.h"
#include "services/facade/KilnAds.h"
#include "services/facade/NativeDialog.h"
#include "services/server/InAppPurchase.h"
#include "services/time/NTPThread.h"

namespace {

constexpr const char* MAIL_SUBJECT = "버그 리포트 / 기타 문의사항";
// ContactMailSend fills the four places in this order: device model, operating system, version
// line, account ID. Line breaks are CR LF, as mailto links expect.
constexpr const char* MAIL_BODY =
    "\r\n이 곳에 내용을 작성해주세요.\r\n\r\n"
    "________\r\n"
    "Device Model : {}\r\n"
    "Device OS : {}\r\n"
    "Version : {} | {}\r\n"
    "________\r\n";

// Events count only for the release group, so play on other server groups does not distort the
// figures. The group is read on every call because it may be set after this object exists.
bool SendsAnalytics() {
    return NetworkManager::ServiceGroupType == ServiceGroupString::Release;
}

std::string VersionLine() {
    // The version line must also work before there is a network client; the revision and the text
    // version then come from the constants in the build.
    const NetworkManager* client = NetworkManager::Instance;
    return fmt::format("{} {} {} {}", ClientVersionValue::BuildVersion, VersionValues::BuildVersion,
                       client ? client->Revision() : ClientVersionValue::Revision,
                       client ? client->LocalizeVersion() : ClientVersionValue::LocalizeVersion);
}

} // namespace

void APIManager::CreateIfMissing() {
    if (Instance) return;
    Instance = Templates::Instantiate<APIManager>(TEMPLATE_KEY);
    // The template may yield nothing, in which case Instance stays empty and a later call tries
    // again.
    if (Instance) Instance->Owner().KeepAcrossScenes();
}

void APIManager::OnAwake() {
    Instance = this;
    // Only empty fields are looked up, so a component assigned beforehand is kept.
    if (!IAP) IAP = Owner().GetInChildren<InAppPurchase>();
    if (!FirebaseAPI) FirebaseAPI = Owner().GetInChildren<GoogleFirebase>();
    if (!KilnAdsAPI) KilnAdsAPI = Owner().GetInChildren<KilnAds>();
    if (!PlayGamesAPI) PlayGamesAPI = Owner().GetInChildren<GooglePlayGamesAPI>();
}

void APIManager::OnStart() {
    RecommendAuthenticate();
}

void APIManager::RecommendAuthenticate() {
    // There are three cases. With nothing stored, the player is asked openly; after a 1 the
    // sign-in is repeated silently; after a 0 nothing happens, so a player who declined is not
    // asked at every start.
    const std::optional<int> lastOutcome = Platform::Current().GetPreferences().GetInt(SavePlatformLoginKey);
    if (!lastOutcome || lastOutcome == 1) Authenticate({}, lastOutcome.has_value());
}

void APIManager::Authenticate(Action callback, bool silent) {
    const auto onAnswer = [self = Handle<APIManager>(this), callback](bool success) {
        // Both outcomes are stored, but the callback runs only after a success, so a caller hears
        // nothing of a failure. A later sign-in that succeeds replaces a stored 0 with 1 and
        // brings back the silent sign-in at the start.
        self->SaveLastLoginState(success);
        if (success && callback) callback();
    };
    PlayGamesAPI->Authenticate(onAnswer, silent);
}

void APIManager::SaveLastLoginState(bool success) {
    Preferences& preferences = Platform::Current().GetPreferences();
    preferences.SetInt(SavePlatformLoginKey, success ? 1 : 0);
    // Written out at once, so that the next start finds the outcome even if the app is ended
    // abruptly.
    preferences.Flush();
}

void APIManager::ShowAchievementsUI() {
    PlayGamesAPI->ShowAchievementsUI();
}

void APIManager::ShowLeaderboardUI() {
    PlayGamesAPI->ShowLeaderboardUI();
}

void APIManager::UnlockAchievement(const std::string& id, ResultCallback callback) {
    PlayGamesAPI->UnlockAchievement(id, std::move(callback));
}

void APIManager::IncrementAchievement(const std::string& id, int steps, ResultCallback callback) {
    PlayGamesAPI->IncrementAchievement(id, steps, std::move(callback));
}

// Unlike an increment, this sets a floor: at 5 steps, a value of 8 raises the count to 8, while a
// value of 3 leaves it at 5. Repeating the call is therefore harmless.
void APIManager::SetStepsAtLeastAchievement(const std::string& id, int steps, ResultCallback callback) {
    PlayGamesAPI->SetStepsAtLeastAchievement(id, steps, std::move(callback));
}

void APIManager::ReportScore(const std::string& leaderboardID, int64_t score, ResultCallback callback) {
    PlayGamesAPI->ReportScore(leaderboardID, score, std::move(callback));
}

// Takes text keys, not finished texts; they are looked up in the current language when the dialog
// is shown.
void APIManager::OnShowDialogOKButtons(std::string_view titleKey, std::string_view messageKey, Action onOK) {
    NativeDialog::Tell(LocalLanguageManager::GetLocalString(titleKey), LocalLanguageManager::GetLocalString(messageKey),
                       std::move(onOK));
}

void APIManager::OnShowDialogYesOrNoButtons(std::string_view titleKey, std::string_view messageKey, Action onYes,
                                            Action onNo, Action onNeutral) {
    NativeDialog::Ask(LocalLanguageManager::GetLocalString(titleKey), LocalLanguageManager::GetLocalString(messageKey),
                      std::move(onYes), std::move(onNo), std::move(onNeutral));
}

// Analytics and ads are both told of the group here, so that they do not work for different ones.
void APIManager::CheckServiceGroup(ServiceGroupString group) {
    Log::Info("CheckServiceGroup({})", group);
    FirebaseAPI->CheckServiceGroup(group);
    KilnAdsAPI->CheckServiceGroup(group);
}

void APIManager::SetLogUserID(const std::string& userID) {
    if (SendsAnalytics()) FirebaseAPI->SetUserId(userID);
}

void APIManager::LogEvent(std::string_view name) {
    if (SendsAnalytics()) FirebaseAPI->LogEvent(name);
}

void APIManager::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    if (SendsAnalytics()) FirebaseAPI->LogEvent(name, parameter, value);
}

AdStatus APIManager::LoadRewardAd(AdUnitType unit) const {
    return KilnAdsAPI->LoadRewardAd(unit);
}

bool APIManager::ShowRewardAds(AdUnitType unit, Action reward) {
    return KilnAdsAPI->ShowRewardAd(unit, std::move(reward));
}

void APIManager::BuyProduct(int salesID, std::string productID, std::function<void(const std::string&)> onError) {
    IAP->BuyProduct(salesID, std::move(productID), std::move(onError));
}

// The closing half of a purchase begun with BuyProduct: NativePlugin calls it with the two pieces
// of the store's message.
void APIManager::BuyProductComplete(std::string receipt, std::string signature) {
    IAP->BuyProductComplete(std::move(receipt), std::move(signature));
}

DateTime APIManager::GetServerTime() const {
    // Without a time thread the result is a default DateTime, which callers must not take for a
    // real time.
    return ServerTimeThread ? ServerTimeThread->GetServerTime() : DateTime();
}

void APIManager::ContactMailSend() {
    const Platform& platform = Platform::Current();
    const std::string body = fmt::format(MAIL_BODY, platform.DeviceModel(), platform.OperatingSystem(), VersionLine(),
                                         NetworkManager::AccountID);
    // Subject and body contain spaces, Korean letters and line breaks, and a bare & would end the
    // value early, so both are escaped. The address goes in unchanged.
    Platform::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", ServiceSettings::Current.SupportAddress,
                                  EscapeURL(MAIL_SUBJECT), EscapeURL(body)));
}

std::string APIManager::EscapeURL(std::string_view text) {
    return EscapeQueryValue(text);
}
