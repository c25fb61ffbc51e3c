/*
 * Logs the player in to the game server and sends the requests that need a login. The service
 * group names the game server, the version check follows, and only then is the saved account
 * authenticated; a flag or the session records each step, and ServerLoginLoop repeats whichever is
 * still open. Coupon and purchase requests all pass through SendWhenLoggedIn, which creates an
 * account if none is saved and waits a while for that loop. The login state is static, so these
 * routines run without an instance.
 */
#include "services/server/NetworkManager.h"

#include "data/common/PathBinder.h"
#include "data/save/FileAccesser.h"
#include "data/save/UserSerializationData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/Reachability.h"
#include "engine/scene/Node.h"
#include "services/ServiceSettings.h"
#include "services/facade/APIManager.h"
#include "services/server/SendPacket.h"

namespace {

constexpr int PLACEHOLDER_PORT = 10010;
constexpr float LOGIN_RETRY_SECONDS = 3;
// Waits of one second each. Five of them outlast the loop's pause of 3 seconds, so a loop that has
// just gone to sleep still starts a try before the request gives up.
constexpr int LOGIN_WAITS = 5;

std::string BaseAddress(const std::string& host, int port) {
    return fmt::format("http://{}:{}/api/", host, port);
}

UserAccountInfo& SavedAccount() {
    return UserSerializationData::Instance->GetSerializationData().UserAccountInfo;
}

// Both fields must be blank, so a new account never overwrites one that is only half filled in.
bool HasNoSavedAccount() {
    return SavedAccount().AccountID == 0 && SavedAccount().PlatformKey.empty();
}

bool IsReadyToLogIn() {
    return NetworkManager::InternetReachable() && NetworkManager::IsCheckServiceGroup &&
           NetworkManager::IsCheckVersion && !NetworkManager::IsSucceedLogin();
}

} // namespace

// Response keeps whatever it held, perhaps the answer to an earlier request, which is why
// ErrorCode has to be tested before the answer is read.
void NetworkManager::Caller::Fail(ErrCode code, std::string text) {
    Log::Warning("{}", text);
    ErrorCode = code;
    ErrorText = std::move(text);
}

std::string NetworkManager::VersionServerUrl::Url() {
    const ServiceSettings& settings = ServiceSettings::Current;
    // A negative index means that none is drawn yet. Later calls reuse the drawn one, so retries
    // go to the same port.
    if (urlIndex < 0) urlIndex = Random::Range(0, static_cast<int>(settings.VersionServerPorts.size()));
    return BaseAddress(settings.VersionServerHost, settings.VersionServerPorts[urlIndex]);
}

std::string NetworkManager::GameServerUrl(const char* operation) {
    if (baseURI.empty()) baseURI = BaseAddress(ServiceSettings::Current.PlaceholderHost, PLACEHOLDER_PORT);
    return baseURI + operation;
}

void NetworkManager::OnAwake() {
    // When an instance already exists, a second one removes its own node before it loads anything,
    // and the first keeps its table versions and the static handle.
    if (Instance) return Owner().Destroy();
    Instance = this;
    FileAccesser::LoadToMemory(PathBinder::TableFileInfoPath(), tableFileInfo);
    Log::Info("Awake Revision: {}, LocalizeVersion: {}", Revision(), LocalizeVersion());
    Owner().KeepAcrossScenes();
}

void NetworkManager::SaveTableInfo() const {
    FileAccesser::SaveToFile(PathBinder::TableFileInfoPath(), tableFileInfo);
}

bool NetworkManager::InternetReachable() {
    return Reachability::IsReachable();
}

// Ends the session only. The saved account and the two check flags stay, so a login loop started
// afterwards has just the authentication to repeat.
void NetworkManager::ClearLoginAccount() {
    AccountID = 0;
    SessionKey.clear();
    BanReasonType = Enum_BanReasonType::None;
}

// Each step is guarded by its own flag, so a pass repeats only what is still missing, and one pass
// can complete all three. If the service group succeeds in the first pass and the version fails,
// the second starts with the version. The loop creates no account: with none saved, it goes round
// until CreateAccount has stored one.
Routine NetworkManager::ServerLoginLoop(std::function<void()> callback) {
    Caller caller;
    while (!IsSucceedLogin()) {
        co_await Seconds(LOGIN_RETRY_SECONDS);
        if (InternetReachable() && !IsCheckServiceGroup) {
            co_await RequestServiceGroup(caller);
            if (caller.ErrorCode != ErrCode::ErrNone) Log::Info("failed ServiceGroup 1");
        }
        if (InternetReachable() && IsCheckServiceGroup && !IsCheckVersion) {
            co_await RequestVersion(caller);
            if (caller.ErrorCode != ErrCode::ErrNone) Log::Info("failed Version 1");
        }
        if (IsReadyToLogIn()) co_await AuthAccount(caller);
    }
    if (callback) callback();
}

Routine NetworkManager::RequestServiceGroup(Caller& caller) {
    ServiceGroupReq request;
    request.clientVersion = ClientVersionValue::BuildVersion;
    co_await SendPacket<ServiceGroupAck>(VersionServerUrl::Url() + "ServiceGroup", request, caller);
    if (caller.ErrorCode != ErrCode::ErrNone) co_return;

    const auto& answer = caller.Answer<ServiceGroupAck>();
    const std::optional<ServiceGroupString> group = ParseEnum<ServiceGroupString>(answer.serviceGroup);
    // The exchange itself succeeded, so the failure has to be set here for RunLoginChain to see
    // it. The flag stays false and the login loop asks again.
    if (!group) co_return caller.Fail(ErrCode::Invalid, "The server names an unknown service group");
    ServiceGroupType = *group;
    baseURI = BaseAddress(answer.gameServerIP, answer.gameServerPort);
    IsCheckServiceGroup = true;
    if (APIManager::Instance) APIManager::Instance->CheckServiceGroup(*group);
}

Routine NetworkManager::RequestVersion(Caller& caller) {
    VersionReq request;
    request.ServerBuildVersion = VersionValues::BuildVersion;
    request.AssetType = ClientVersionValue::BuildAssetType;
    co_await SendPacket<VersionAck>(GameServerUrl("Version"), request, caller);
    if (caller.ErrorCode != ErrCode::ErrNone) co_return;

    const auto& answer = caller.Answer<VersionAck>();
    // An outdated client still passes the check and may log in; SendWhenLoggedIn is where its
    // requests are turned down.
    if (answer.Result == ErrCode::Minimum_version_error) IsForceUpdateVersion = true;
    Log::Info("Ack Revision: {}", answer.Revision);
    IsCheckVersion = true;
}

Routine NetworkManager::AuthAccount(Caller& caller) {
    AuthAccountReq request;
    request.AccountID = SavedAccount().AccountID;
    // A platform saved by another version is sent, and kept, as none.
    request.PlatformType = SavedAccount().PlatformType = KnownOr(SavedAccount().PlatformType, Enum_PlatformType::None);
    request.PlatformKey = SavedAccount().PlatformKey;
    if (request.AccountID == 0 || request.PlatformKey.empty()) co_return;
    co_await SendPacket<AuthAccountAck>(GameServerUrl("AuthAccount"), request, caller);
    if (caller.ErrorCode != ErrCode::ErrNone) co_return Log::Info("failed AuthAccount 1");

    const auto& answer = caller.Answer<AuthAccountAck>();
    // Copied before Result is tested, because a ban may come with a refusal and must still end the
    // login loop.
    BanReasonType = answer.BanReasonType;
    if (answer.Result != ErrCode::ErrNone) co_return Log::Info("failed AuthAccount 2_{}", answer.Result);
    AccountID = answer.AccountID;
    SessionKey = answer.SessionKey;
    UserSerializationData::Instance->AddDuplicatePurchase(answer.DuplicatePurchase);
    if (APIManager::Instance) APIManager::Instance->SetLogUserID(std::to_string(AccountID));
}

// Only stores a new account; logging in with it is left to AuthAccount, which sends the AccessKey
// saved here as the PlatformKey. A refusal is merely logged and leaves ErrorCode at ErrNone, so
// SendWhenLoggedIn judges by the login state instead.
Routine NetworkManager::CreateAccount(Caller& caller) {
    if (!IsReadyToLogIn() || !HasNoSavedAccount()) co_return;
    const CreateAccountReq request;
    co_await SendPacket<CreateAccountAck>(GameServerUrl("CreateAccount"), request, caller);
    if (caller.ErrorCode != ErrCode::ErrNone) co_return Log::Info("failed CreateAccount 1");

    const auto& answer = caller.Answer<CreateAccountAck>();
    if (answer.Result != ErrCode::ErrNone) co_return Log::Info("failed CreateAccount 2_{}", answer.Result);
    // A coupon and a purchase can both be asking; the first account may be in use by now.
    if (!HasNoSavedAccount()) co_return;
    SavedAccount().AccountID = answer.AccountID;
    SavedAccount().PlatformType = Enum_PlatformType::None;
    SavedAccount().PlatformKey = answer.AccessKey;
    UserSerializationData::Instance->FileSave();
}

// Every branch sets its own outcome over whatever CreateAccount left in the caller. The ban test
// must come after the login test and before sending: a banned player counts as logged in but may
// have no session. Without a login the request ends as FailedServerLogin after the five waits.
template <class Ack, class Request>
Routine NetworkManager::SendWhenLoggedIn(const char* operation, Request request, Caller& caller) {
    co_await CreateAccount(caller);
    // It is the scene's login loop that logs in.
    for (int wait = 0; wait < LOGIN_WAITS && !IsSucceedLogin(); ++wait) co_await Seconds(1);

    if (!IsSucceedLogin()) {
        caller.ErrorCode = ErrCode::FailedServerLogin;
    } else if (IsBanned()) {
        caller.ErrorCode = ErrCode::Ban;
    } else if (IsForceUpdateVersion) {
        caller.ErrorCode = ErrCode::Minimum_version_error;
    } else {
        // Filled in only now, since the login may have finished during the waits above.
        request.AccountID = AccountID;
        request.SessionKey = SessionKey;
        co_await SendPacket<Ack>(GameServerUrl(operation), request, caller);
    }
}

// Not a coroutine itself: it hands the request by value to the routine it returns, so nothing
// local has to survive the wait. The two purchase requests below work the same way.
Routine NetworkManager::UseCoupon(std::string code, Caller& caller) {
    UseCouponReq request;
    request.Code = std::move(code);
    return SendWhenLoggedIn<UseCouponAck>("UseCoupon", std::move(request), caller);
}

Routine NetworkManager::InAppPurchasePrepare(int salesID, std::string productID, Enum_StoreType store, Caller& caller) {
    InAppPurchasePrepareReq request;
    request.SalesID = salesID;
    request.ProductID = std::move(productID);
    request.StoreType = store;
    return SendWhenLoggedIn<InAppPurchasePrepareAck>("InAppPurchasePrepare", std::move(request), caller);
}

Routine NetworkManager::InAppPurchaseComplete(Enum_StoreType store, std::string receipt, std::string signature,
                                              Caller& caller) {
    InAppPurchaseCompleteReq request;
    request.StoreType = store;
    request.PurchaseReceipt = std::move(receipt);
    request.PurchaseSignature = std::move(signature);
    // The revision of the tables in use, which patches may have raised above the shipped one;
    // without an instance the shipped one is sent.
    request.Revision = Instance ? Instance->Revision() : ClientVersionValue::Revision;
    return SendWhenLoggedIn<InAppPurchaseCompleteAck>("InAppPurchaseComplete", std::move(request), caller);
}
