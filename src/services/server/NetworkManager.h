#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/save/TableFileInfo.h"
#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"
#include "services/server/ErrCode.h"
#include "services/server/ServiceGroupString.h"

class Label;
struct ResponsePacket;
struct VersionAck;

/// The client of the version server and the game server. It lasts across scenes, and the login it holds belongs to the
/// run. The game goes on without a server: whatever fails is logged, and the login loop tries again.
class NetworkManager : public Component {
public:
    /// The outcome of a request. Test `ErrorCode` first, and only then the answer's `Result`.
    struct Caller {
        template <class Ack>
        const Ack& Answer() const {
            return static_cast<const Ack&>(*Response);
        }

        void Fail(ErrCode code, std::string text);

        ErrCode ErrorCode = ErrCode::Invalid;
        /// The last answer that could be read.
        std::shared_ptr<const ResponsePacket> Response;
        /// Why the last request failed.
        std::string ErrorText;
    };

    /// One of the version server's two addresses, drawn once a run.
    class VersionServerUrl {
    public:
        static std::string Url();

    private:
        static inline int urlIndex = -1;
    };

    static inline Handle<NetworkManager> Instance;
    static inline std::string SessionKey;
    static inline int64_t AccountID = 0;
    static inline bool IsCheckServiceGroup = false;
    static inline bool IsCheckVersion = false;
    static inline bool IsForceUpdateVersion = false;
    static inline Enum_BanReasonType BanReasonType = Enum_BanReasonType::None;
    static inline ServiceGroupString ServiceGroupType = ServiceGroupString::None;

    /// A ban counts as a finished login.
    static bool IsSucceedLogin() { return IsBanned() || (AccountID != 0 && !SessionKey.empty()); }
    static bool IsBanned() { return BanReasonType != Enum_BanReasonType::None; }
    static bool InternetReachable();
    static void ClearLoginAccount();

    // The versions of the table folder; changes reach the disk with `SaveTableInfo`.
    int Revision() const { return tableFileInfo.Revision; }
    void SetRevision(int revision) { tableFileInfo.Revision = revision; }
    int LocalizeVersion() const { return tableFileInfo.LocalizeVersion; }
    void SetLocalizeVersion(int version) { tableFileInfo.LocalizeVersion = version; }
    void SaveTableInfo() const;
    /// Goes back to the versions of the shipped tables, so that the next patches bring whatever those lack.
    void TakeShippedVersions();

    /// Checks the service group and the version and fetches the patches. However that ends, it then runs `sceneChange`.
    void SendLogin(Routine sceneChange);
    void SetLog(const std::string& text);
    void ChangeScene();

    /// Tries every 3 seconds to log the saved account in, then calls back; at once when that is already done.
    static Routine ServerLoginLoop(std::function<void()> callback = {});

    // Each of these leaves its outcome in `caller`, which must outlive it.
    static Routine CreateAccount(Caller& caller);
    static Routine UseCoupon(std::string code, Caller& caller);
    static Routine InAppPurchasePrepare(int salesID, std::string productID, Enum_StoreType store, Caller& caller);
    static Routine InAppPurchaseComplete(Enum_StoreType store, std::string receipt, std::string signature,
                                         Caller& caller);

    /// One exchange, which never looks at the answer's `Result`. Defined in SendPacket.h.
    template <class Ack, class Request>
    static Routine SendPacket(std::string url, Request request, Caller& caller);

    Handle<Label> ServiceGroup;
    /// Shows the login's progress; may be absent.
    Handle<Label> MessageLable;

    void OnAwake() override;

private:
    static std::string GameServerUrl(const char* operation);

    static Routine RequestServiceGroup(Caller& caller);
    static Routine RequestVersion(Caller& caller);
    static Routine AuthAccount(Caller& caller);
    template <class Ack, class Request>
    static Routine SendWhenLoggedIn(const char* operation, Request request, Caller& caller);

    Routine RunLoginChain();
    /// A stored version past the one that the server offers counts as damaged, and the shipped ones take its place.
    void ForgetVersionsPastTheServers(const VersionAck& version);
    Routine PatchTables(VersionAck version);
    Routine PatchTexts(std::string url);
    Routine FetchPack(std::string url, std::string message, std::function<void(const std::string&)> apply);

    /// Empty until the version server has named the game server.
    static inline std::string baseURI;

    TableFileInfo tableFileInfo;
    Routine sceneChangeRoutine;
};
