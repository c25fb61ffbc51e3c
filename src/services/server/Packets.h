/*
 * Declares the messages exchanged with the version server and the game server, each as a struct
 * whose Describe lists its fields for Json. SendPacket writes a request with Json::Write and fills
 * an answer with Json::Read, so a field left out of Describe does not travel. Game-server packets
 * derive from ReqPacket or AckPacket, whose Header adds the shared keys before Numbered adds the
 * packet's own; the version server's pair goes without that header. A filled answer is handed on
 * as the caller's Response.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/common/ClientVersionValue.h"
#include "data/tables/TableEnums.h"
#include "engine/net/Json.h"
#include "services/server/ErrCode.h"

// The game-server protocol. Each exchange is one POST of a JSON object, answered by another. A packet's own fields
// travel as "1", "2" and on, beside "ID", "KEY" and "RET", so the order in which they are listed is part of the wire.

struct RequestPacket {
    virtual ~RequestPacket() = default;
    virtual void Describe(Json& json) = 0;
};

struct ResponsePacket {
    virtual ~ResponsePacket() = default;
    // Not const, since reading an answer has to fill the fields that are listed here.
    virtual void Describe(Json& json) = 0;
};

// The part that requests to the game server share. Nothing here fills in the account or the key;
// SendPacket writes them as they stand.
struct ReqPacket : RequestPacket {
    int64_t AccountID = 0;
    std::string SessionKey;

    // Enough for a request without fields of its own, such as CreateAccountReq. One that has some
    // overrides it and must call Header itself, or ID and KEY are missing from the object.
    void Describe(Json& json) override { Header(json); }

protected:
    Json& Header(Json& json) { return json("ID", AccountID)("KEY", SessionKey); }
};

struct AckPacket : ResponsePacket {
    // SendPacket does not look at it: an answer that can be read sets the caller's ErrorCode to
    // ErrNone, so a refusal by the server has to be read from here.
    ErrCode Result = ErrCode::ErrNone;
    int64_t AccountID = 0;

    void Describe(Json& json) override { Header(json); }

protected:
    Json& Header(Json& json) { return json("RET", Result)("ID", AccountID); }
};

// The version server

struct ServiceGroupReq : RequestPacket {
    std::string clientVersion;

    // Without ID and KEY, as this is a plain RequestPacket: the version goes out under "1" and
    // nothing goes beside it.
    void Describe(Json& json) override { json.Numbered(clientVersion); }
};

struct ServiceGroupAck : ResponsePacket {
    std::string serviceGroup; ///< The name of a `ServiceGroupString`.
    std::string gameServerIP;
    int gameServerPort = 0;

    void Describe(Json& json) override { json.Numbered(serviceGroup, gameServerIP, gameServerPort); }
};

// The game server

struct VersionReq : ReqPacket {
    std::string ServerBuildVersion;
    ::AssetType AssetType = ::AssetType::AOS;

    // ServerBuildVersion is "1" and AssetType is "2". A new field belongs at the end, as one put
    // between them would turn AssetType into "3".
    void Describe(Json& json) override { Header(json).Numbered(ServerBuildVersion, AssetType); }
};

struct VersionAck : AckPacket {
    int Revision = 0;
    std::string DataUrl;
    std::string EncryptionKey;
    std::string AssetUrl;
    std::string LocalizeUrl; ///< Its file name is the pack's version.

    void Describe(Json& json) override {
        Header(json).Numbered(Revision, DataUrl, EncryptionKey, AssetUrl, LocalizeUrl);
    }
};

struct CreateAccountReq : ReqPacket {};

struct CreateAccountAck : AckPacket {
    std::string AccessKey;

    void Describe(Json& json) override { Header(json).Numbered(AccessKey); }
};

struct AuthAccountReq : ReqPacket {
    Enum_PlatformType PlatformType = Enum_PlatformType::None;
    std::string PlatformKey;

    void Describe(Json& json) override { Header(json).Numbered(PlatformType, PlatformKey); }
};

struct AuthAccountAck : AckPacket {
    // Arrives as "1", unlike the SessionKey of ReqPacket, which goes out as "KEY".
    std::string SessionKey;
    Enum_BanReasonType BanReasonType = Enum_BanReasonType::None;
    std::vector<int> DuplicatePurchase; ///< The one-time shop items that the account has bought.

    void Describe(Json& json) override { Header(json).Numbered(SessionKey, BanReasonType, DuplicatePurchase); }
};

struct UseCouponReq : ReqPacket {
    std::string Code;

    void Describe(Json& json) override { Header(json).Numbered(Code); }
};

struct UseCouponAck : AckPacket {};

struct InAppPurchasePrepareReq : ReqPacket {
    int SalesID = 0;
    std::string ProductID;
    Enum_StoreType StoreType = Enum_StoreType::Google;

    // StoreType is "3" here but "1" in InAppPurchaseCompleteReq, as each packet numbers its own
    // list.
    void Describe(Json& json) override { Header(json).Numbered(SalesID, ProductID, StoreType); }
};

struct InAppPurchasePrepareAck : AckPacket {
    int64_t PurchaseToken = 0;
    std::string ProductID;

    void Describe(Json& json) override { Header(json).Numbered(PurchaseToken, ProductID); }
};

struct InAppPurchaseCompleteReq : ReqPacket {
    Enum_StoreType StoreType = Enum_StoreType::Google;
    std::string PurchaseReceipt;
    std::string PurchaseSignature;
    int Revision = 0;

    void Describe(Json& json) override {
        Header(json).Numbered(StoreType, PurchaseReceipt, PurchaseSignature, Revision);
    }
};

struct InAppPurchaseCompleteAck : AckPacket {
    std::string OrderID;
    int SalesID = 0;
    std::string StorePurchaseToken;
    bool IsDuplicateItem = false;

    void Describe(Json& json) override { Header(json).Numbered(OrderID, SalesID, StorePurchaseToken, IsDuplicateItem); }
};

// Servers of this protocol know the following too; the client sends none of them.

struct ResourceInfo {
    uint8_t ResourceType = 0;
    int ResourceAmount = 0;

    // This is an element of a packet and no packet itself, so its keys are names instead of
    // numbers, and the method overrides nothing.
    void Describe(Json& json) { json("ResType", ResourceType)("ResAMT", ResourceAmount); }
};

struct AccountData {
    std::vector<ResourceInfo> ResourceInfos;

    void Describe(Json& json) { json("ResourceInfos", ResourceInfos); }
};

struct LoadAccountDataReq : ReqPacket {};

struct LoadAccountDataAck : AckPacket {
    struct Cooltime {
        int Key = 0;
        int Value = 0;

        void Describe(Json& json) { json("Key", Key)("Value", Value); }
    };

    ::AccountData AccountData;
    int16_t AttendanceDay = 0;
    DateTime AttendanceDateTime;
    std::vector<Cooltime> cooltimeList;

    void Describe(Json& json) override {
        // The account data is an object of its own under "1", holding its list as "ResourceInfos";
        // the cooltimes are a list under "4", each element with a "Key" and a "Value".
        Header(json).Numbered(AccountData, AttendanceDay, AttendanceDateTime, cooltimeList);
    }
};

struct InterlockPlatformAccountReq : ReqPacket {
    Enum_PlatformType PlatformType = Enum_PlatformType::None;
    std::string PlatformKey;

    void Describe(Json& json) override { Header(json).Numbered(PlatformType, PlatformKey); }
};

struct InterlockPlatformAccountAck : AckPacket {};

struct CooltimeCreateReq : ReqPacket {
    int Revision = 0;
    int AdsID = 0;

    void Describe(Json& json) override { Header(json).Numbered(Revision, AdsID); }
};

struct CooltimeCreateAck : AckPacket {
    int AdsID = 0;
    int RemainingTime = 0;

    void Describe(Json& json) override { Header(json).Numbered(AdsID, RemainingTime); }
};

struct AttendanceUpdateReq : ReqPacket {
    int Revision = 0;

    void Describe(Json& json) override { Header(json).Numbered(Revision); }
};

struct AttendanceUpdateAck : AckPacket {
    int16_t Day = 0;
    DateTime UpdateDateTime;

    void Describe(Json& json) override { Header(json).Numbered(Day, UpdateDateTime); }
};

struct AddCouponReq : ReqPacket {
    std::string Code;

    void Describe(Json& json) override { Header(json).Numbered(Code); }
};

struct AddCouponAck : AckPacket {};
