#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"

class Json;
struct AckPacket;
struct AuthAccountAck;
struct AuthAccountReq;
struct CreateAccountAck;
struct CreateAccountReq;
struct InAppPurchaseCompleteAck;
struct InAppPurchaseCompleteReq;
struct InAppPurchasePrepareAck;
struct InAppPurchasePrepareReq;
struct ReqPacket;
struct UseCouponAck;
struct UseCouponReq;
struct VersionAck;
struct VersionReq;

/// What the keeper of the local servers decides, in the file "config.json".
struct ServerConfig {
    std::string ServiceGroup = "Release";
    /// A client whose build version is lower must update.
    std::string MinimumVersion = "0.0.0";
    /// Bans every account.
    Enum_BanReasonType Ban = Enum_BanReasonType::None;
    /// Each account can use each of them once.
    std::vector<std::string> Coupons = {"SKYVINEHELLO"};

    void Describe(Json& json);
};

/// The game server's rules and records, apart from any transport. Every change is on the disk before it is answered.
/// Any thread may call.
class GameServer {
public:
    /// Throws when the folder's records are unreadable or cannot be begun.
    GameServer(const std::filesystem::path& folder, ServerConfig config, std::vector<int> oneTimeItems);

    /// The body of the answer; nothing for an unknown operation or an unreadable request.
    std::optional<std::string> Handle(const std::string& operation, const std::string& body);
    /// The key that receipts must be signed with.
    std::string StoreKey();
    /// Where the files of `PatchFolder` are served.
    void SetPatchUrl(std::string url);

    const std::filesystem::path PatchFolder;

private:
    struct Order {
        int SalesID = 0;
        std::string ProductID;
        bool Delivered = false;

        void Describe(Json& json);
    };

    struct Account {
        std::string AccessKey;
        std::string SessionKey;
        std::vector<std::string> UsedCoupons;
        std::vector<int> OneTimeItems;
        std::map<std::string, Order> Orders; ///< By purchase token.

        void Describe(Json& json);
    };

    struct Records {
        std::string StoreKey;
        std::map<std::string, Account> Accounts; ///< By ID.

        void Describe(Json& json);
    };

    template <class Request, class Ack>
    std::optional<std::string> Serve(const std::string& body, void (GameServer::*rule)(const Request&, Ack&));

    void Version(const VersionReq& request, VersionAck& answer);
    void CreateAccount(const CreateAccountReq& request, CreateAccountAck& answer);
    void AuthAccount(const AuthAccountReq& request, AuthAccountAck& answer);
    void UseCoupon(const UseCouponReq& request, UseCouponAck& answer);
    void PreparePurchase(const InAppPurchasePrepareReq& request, InAppPurchasePrepareAck& answer);
    void CompletePurchase(const InAppPurchaseCompleteReq& request, InAppPurchaseCompleteAck& answer);

    Account* FindAccount(int64_t id);
    /// Null, with the refusal in the answer, unless the request carries the account's session key.
    Account* CheckSession(const ReqPacket& request, AckPacket& answer);
    /// The number of the highest pack with this extension; 0 when there is none.
    int NewestPatch(std::string_view extension) const;

    const std::filesystem::path recordsFile;
    const ServerConfig config;
    const std::vector<int> oneTimeItems;
    std::mutex lock;
    std::string patchUrl;
    Records records;
};
