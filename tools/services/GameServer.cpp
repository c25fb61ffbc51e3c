#include "services/GameServer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "data/tables/Packer.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Receipt.h"
#include "services/server/Packets.h"

namespace {

std::array<int, 3> ParseVersion(const std::string& text) {
    std::array<int, 3> parts{};
    std::sscanf(text.c_str(), "%9d.%9d.%9d", &parts[0], &parts[1], &parts[2]);
    return parts;
}

/// Positive, and far beyond what a double holds exactly.
int64_t RandomID() {
    return static_cast<int64_t>(std::stoull(RandomToken(8), nullptr, 16) >> 2 | uint64_t{1} << 62);
}

bool Holds(const auto& list, const auto& value) {
    return std::ranges::find(list, value) != list.end();
}

/// Players copy codes with the spaces around them, and type them in either case.
std::string CouponKey(std::string_view code) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!code.empty() && isSpace(code.front())) code.remove_prefix(1);
    while (!code.empty() && isSpace(code.back())) code.remove_suffix(1);
    std::string key(code);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

} // namespace

void ServerConfig::Describe(Json& json) {
    json("serviceGroup", ServiceGroup)("minimumVersion", MinimumVersion)("ban", Ban)("coupons", Coupons);
}

void GameServer::Order::Describe(Json& json) {
    json("salesID", SalesID)("productID", ProductID)("delivered", Delivered);
}

void GameServer::Account::Describe(Json& json) {
    json("accessKey", AccessKey)("sessionKey", SessionKey);
    json("usedCoupons", UsedCoupons)("oneTimeItems", OneTimeItems)("orders", Orders);
}

void GameServer::Records::Describe(Json& json) {
    json("storeKey", StoreKey)("accounts", Accounts);
}

GameServer::GameServer(const std::filesystem::path& folder, ServerConfig config, std::vector<int> oneTimeItems)
    : PatchFolder(folder / "patches"),
      recordsFile(folder / "records.json"),
      config(std::move(config)),
      oneTimeItems(std::move(oneTimeItems)) {
    std::filesystem::create_directories(PatchFolder);
    const std::optional<std::string> text = ReadWholeFile(recordsFile);
    if (text && !Json::Read(*text, records)) throw std::runtime_error(recordsFile.string() + " is damaged");
    if (!records.StoreKey.empty()) return;
    records.StoreKey = RandomToken(32);
    if (!SaveJsonFile(recordsFile, records)) throw std::runtime_error("The server cannot keep its records");
}

std::string GameServer::StoreKey() {
    const std::scoped_lock guard(lock);
    return records.StoreKey;
}

void GameServer::SetPatchUrl(std::string url) {
    const std::scoped_lock guard(lock);
    patchUrl = std::move(url);
}

template <class Request, class Ack>
std::optional<std::string> GameServer::Serve(const std::string& body, void (GameServer::*rule)(const Request&, Ack&)) {
    Request request;
    if (!Json::Read(body, request)) return std::nullopt;

    const std::scoped_lock guard(lock);
    const Records before = records;
    Ack answer;
    (this->*rule)(request, answer);
    if (Json::Write(records) != Json::Write(before) && !SaveJsonFile(recordsFile, records)) {
        records = before;
        answer = Ack();
        answer.Result = ErrCode::DBErr;
    }
    return Json::Write(answer);
}

std::optional<std::string> GameServer::Handle(const std::string& operation, const std::string& body) {
    if (operation == "Version") return Serve(body, &GameServer::Version);
    if (operation == "CreateAccount") return Serve(body, &GameServer::CreateAccount);
    if (operation == "AuthAccount") return Serve(body, &GameServer::AuthAccount);
    if (operation == "UseCoupon") return Serve(body, &GameServer::UseCoupon);
    if (operation == "InAppPurchasePrepare") return Serve(body, &GameServer::PreparePurchase);
    if (operation == "InAppPurchaseComplete") return Serve(body, &GameServer::CompletePurchase);
    return std::nullopt;
}

void GameServer::Version(const VersionReq& request, VersionAck& answer) {
    if (ParseVersion(request.ServerBuildVersion) < ParseVersion(config.MinimumVersion)) {
        answer.Result = ErrCode::Minimum_version_error;
    }
    answer.Revision = NewestPatch(Packer::TABLE_PACK_EXTENSION);
    if (answer.Revision)
        answer.DataUrl = fmt::format("{}{}{}", patchUrl, answer.Revision, Packer::TABLE_PACK_EXTENSION);
    if (const int texts = NewestPatch(Packer::LOCALIZE_PACK_EXTENSION)) {
        answer.LocalizeUrl = fmt::format("{}{}{}", patchUrl, texts, Packer::LOCALIZE_PACK_EXTENSION);
    }
}

int GameServer::NewestPatch(std::string_view extension) const {
    int newest = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(PatchFolder, error)) {
        const std::string name = entry.path().filename().string();
        int number = 0;
        std::from_chars(name.data(), name.data() + name.size(), number);
        if (name == fmt::format("{}{}", number, extension)) newest = std::max(newest, number);
    }
    return newest;
}

void GameServer::CreateAccount(const CreateAccountReq&, CreateAccountAck& answer) {
    answer.AccountID = RandomID();
    answer.AccessKey = RandomToken();
    records.Accounts[std::to_string(answer.AccountID)].AccessKey = answer.AccessKey;
}

void GameServer::AuthAccount(const AuthAccountReq& request, AuthAccountAck& answer) {
    Account* account = FindAccount(request.AccountID);
    if (!account || account->AccessKey != request.PlatformKey) {
        answer.Result = ErrCode::Invalid_sessionKey;
        return;
    }
    answer.AccountID = request.AccountID;
    answer.BanReasonType = config.Ban;
    answer.DuplicatePurchase = account->OneTimeItems;
    account->SessionKey = config.Ban == Enum_BanReasonType::None ? RandomToken() : "";
    answer.SessionKey = account->SessionKey;
}

void GameServer::UseCoupon(const UseCouponReq& request, UseCouponAck& answer) {
    Account* account = CheckSession(request, answer);
    if (!account) return;
    const std::string code = CouponKey(request.Code);
    if (std::ranges::none_of(config.Coupons, [&](const std::string& known) { return CouponKey(known) == code; })) {
        answer.Result = ErrCode::Coupon_Invalid_Code;
    } else if (Holds(account->UsedCoupons, code)) {
        answer.Result = ErrCode::Coupon_Used;
    } else {
        account->UsedCoupons.push_back(code);
    }
}

void GameServer::PreparePurchase(const InAppPurchasePrepareReq& request, InAppPurchasePrepareAck& answer) {
    Account* account = CheckSession(request, answer);
    if (!account) return;
    if (Holds(account->OneTimeItems, request.SalesID)) {
        answer.Result = ErrCode::InAppPurchase_DuplicatePurchase;
        return;
    }
    answer.PurchaseToken = RandomID();
    answer.ProductID = request.ProductID;
    account->Orders[std::to_string(answer.PurchaseToken)] = {request.SalesID, request.ProductID};
}

void GameServer::CompletePurchase(const InAppPurchaseCompleteReq& request, InAppPurchaseCompleteAck& answer) {
    Account* account = CheckSession(request, answer);
    if (!account) return;
    Receipt receipt;
    const bool genuine = Receipt::Verify(request.PurchaseReceipt, request.PurchaseSignature, records.StoreKey) &&
                         Json::Read(request.PurchaseReceipt, receipt);
    const auto found = account->Orders.find(receipt.DeveloperPayload);
    if (!genuine || found == account->Orders.end() || found->second.ProductID != receipt.ProductID) {
        answer.Result = ErrCode::InAppPurchase_Invalid_Receipt;
        return;
    }

    Order& order = found->second;
    answer.OrderID = receipt.OrderID;
    answer.SalesID = order.SalesID;
    answer.StorePurchaseToken = receipt.StoreToken;
    answer.IsDuplicateItem = Holds(oneTimeItems, order.SalesID);
    if (order.Delivered) {
        answer.Result = ErrCode::InAppPurchase_Already_Used_Receipt;
    } else if (Holds(account->OneTimeItems, order.SalesID)) {
        answer.Result = ErrCode::InAppPurchase_DuplicatePurchase;
    } else {
        order.Delivered = true;
        if (answer.IsDuplicateItem) account->OneTimeItems.push_back(order.SalesID);
    }
}

GameServer::Account* GameServer::FindAccount(int64_t id) {
    const auto found = records.Accounts.find(std::to_string(id));
    return found == records.Accounts.end() ? nullptr : &found->second;
}

GameServer::Account* GameServer::CheckSession(const ReqPacket& request, AckPacket& answer) {
    Account* account = FindAccount(request.AccountID);
    if (account && !request.SessionKey.empty() && account->SessionKey == request.SessionKey) return account;
    answer.Result = ErrCode::Invalid_sessionKey;
    return nullptr;
}
