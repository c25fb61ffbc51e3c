/*
 * Checks the JSON form of the packets and then the game server's rules for accounts, purchases and
 * coupons. The packet tests call the reader and writer directly, with well-formed, misshapen and
 * extremely deep input. The server tests pass each request as text to a newly built `GameServer`
 * on the same folder, so whatever one step leaves for the next must have been stored there. They
 * must first create an account and log in, because the fixture stamps its account and session key
 * on every request it sends.
 */
#include "data/DataTest.h"
#include "platform/desktop/TestStore.h"
#include "services/GameServer.h"
#include "services/MemoryBudget.h"
#include "services/server/Packets.h"

namespace {

TEST(Packets, TravelUnderTheirWireNames) {
    AuthAccountReq login;
    login.AccountID = 9'007'199'254'740'993; // the first integer that a double loses
    login.PlatformType = Enum_PlatformType::Facebook;
    // Empty strings are written out too, and the enum goes as its number, here 3.
    EXPECT_EQ(Json::Write(login), R"({"1":3,"2":"","ID":9007199254740993,"KEY":""})");

    AuthAccountAck answer;
    // A null and an unknown member are both accepted, and `Result`, which the body does not set,
    // stays at ErrNone. The number 3 under "2" arrives as the ban reason.
    ASSERT_TRUE(Json::Read(R"({"ID":9007199254740993,"1":null,"2":3,"3":[7,8],"new":{}})", answer));
    EXPECT_EQ(answer.Result, ErrCode::ErrNone);
    EXPECT_EQ(answer.AccountID, login.AccountID);
    EXPECT_EQ(answer.BanReasonType, Enum_BanReasonType::Hack);
    EXPECT_THAT(answer.DuplicatePurchase, testing::ElementsAre(7, 8));
    // Skipped members can still be named, as a settings file's misspellings are.
    EXPECT_THAT(Json::UnknownMembers(R"({"ID":1,"new":{},"3":[],"old":2})", answer),
                testing::ElementsAre("new", "old"));
}

TEST(Packets, OfTheWrongShapeAreRefusedWhole) {
    // The numbers sit just outside their types: 9223372036854775808 is one more than a signed
    // 64-bit integer holds, and 4294967296 is 2 to the 32nd.
    for (const char* body : {"", "null", "[]", "7", "<html>", R"({"ID":5,"1":7})", R"({"ID":5,"3":["x"]})",
                             R"({"ID":1.5})", R"({"ID":9223372036854775808})", R"({"ID":5,"RET":4294967296})"}) {
        AuthAccountAck answer;
        EXPECT_FALSE(Json::Read(body, answer)) << body;
        // Several bodies carry a good ID of 5 ahead of the bad member. It must not reach the
        // packet, so a refused body leaves nothing half read.
        EXPECT_EQ(answer.AccountID, 0) << body;
    }
}

TEST(Packets, NestedMillionsDeepAreRefusedWithoutBuildingTheTree) {
    const std::string arrays = R"({"3":)" + std::string(5'000'000, '[') + std::string(5'000'000, ']') + "}";
    std::string objects;
    for (int level = 0; level < 1'000'000; ++level) objects += R"({"1":)";
    // The brackets balance, so neither text can be refused for being cut short.
    objects += "0" + std::string(1'000'000, '}');
    // The tree of either would take hundreds of megabytes.
    const MemoryBudget budget(64);
    for (const std::string& text : {arrays, objects}) {
        AuthAccountAck answer;
        EXPECT_FALSE(Json::Read(text, answer));
        // Text that cannot be read names no unknown members, rather than some of them.
        EXPECT_THAT(Json::UnknownMembers(text, answer), testing::IsEmpty());
    }
}

class GameServerTest : public DataTest {
protected:
    static constexpr int ONE_TIME_ITEM = 9;

    // `Ack` comes first because it cannot be deduced and has to be named by the caller, while
    // `Request` follows from the argument.
    template <class Ack, class Request>
    Ack Send(const char* operation, Request request) {
        // The request is a copy, so one `order` can be sent repeatedly and takes the current
        // session key each time.
        request.AccountID = accountID;
        request.SessionKey = sessionKey;
        // A new server for each request shows that nothing is only in memory.
        Ack answer;
        EXPECT_TRUE(
            Json::Read(*GameServer(folder, {}, {ONE_TIME_ITEM}).Handle(operation, Json::Write(request)), answer));
        return answer;
    }

    // Does not store the session key it gets. A test that wants to stay logged in must assign it
    // to `sessionKey`.
    AuthAccountAck LogIn(std::string key) {
        AuthAccountReq request;
        request.PlatformKey = std::move(key);
        return Send<AuthAccountAck>("AuthAccount", request);
    }

    ErrCode Complete(const std::string& receipt, const std::string& signature) {
        InAppPurchaseCompleteReq request;
        request.PurchaseReceipt = receipt;
        request.PurchaseSignature = signature;
        return Send<InAppPurchaseCompleteAck>("InAppPurchaseComplete", request).Result;
    }

    int64_t accountID = 0;
    std::string sessionKey;
};

TEST_F(GameServerTest, ChecksKeysAndReceiptsAndSellsAOneTimeItemOnce) {
    const auto created = Send<CreateAccountAck>("CreateAccount", CreateAccountReq());
    accountID = created.AccountID;
    InAppPurchasePrepareReq order;
    order.SalesID = ONE_TIME_ITEM;
    order.ProductID = "starter";
    const auto prepare = [&] { return Send<InAppPurchasePrepareAck>("InAppPurchasePrepare", order); };
    // The account exists but no session key has been given out yet.
    EXPECT_EQ(prepare().Result, ErrCode::Invalid_sessionKey);
    EXPECT_NE(LogIn("guess").Result, ErrCode::ErrNone);
    sessionKey = LogIn(created.AccessKey).SessionKey;

    const std::string token = std::to_string(prepare().PurchaseToken);
    TestStore store(folder / "store.json", GameServer(folder, {}, {}).StoreKey());
    // Carries the same purchase token as the right receipt, so only the product can give it away.
    const SignedReceipt cheaper = *store.Sell("pebble", token);
    const SignedReceipt receipt = *store.Sell("starter", token);
    EXPECT_EQ(Complete(cheaper.Text, cheaper.Signature), ErrCode::InAppPurchase_Invalid_Receipt);
    // The right text with the signature of the other receipt. Neither refusal uses up the order,
    // as the next line completes it.
    EXPECT_EQ(Complete(receipt.Text, cheaper.Signature), ErrCode::InAppPurchase_Invalid_Receipt);
    EXPECT_EQ(Complete(receipt.Text, receipt.Signature), ErrCode::ErrNone);
    EXPECT_EQ(Complete(receipt.Text, receipt.Signature), ErrCode::InAppPurchase_Already_Used_Receipt);
    // A new order is refused as well, so the item cannot be bought again with a fresh receipt.
    EXPECT_EQ(prepare().Result, ErrCode::InAppPurchase_DuplicatePurchase);
    EXPECT_THAT(LogIn(created.AccessKey).DuplicatePurchase, testing::ElementsAre(ONE_TIME_ITEM));
}

TEST_F(GameServerTest, TakesACouponHoweverItIsTypedButOnlyOnce) {
    const auto created = Send<CreateAccountAck>("CreateAccount", CreateAccountReq());
    accountID = created.AccountID;
    sessionKey = LogIn(created.AccessKey).SessionKey;
    // The order matters, since the second entry uses up the coupon that the third one tries again.
    // The first ends in the digit zero instead of the letter O. The second shows that case and
    // surrounding white space are ignored.
    for (const auto& [code, result] : {std::pair{"SKYVINEHELL0", ErrCode::Coupon_Invalid_Code},
                                       {" skyvineHello\n", ErrCode::ErrNone},
                                       {"SKYVINEHELLO", ErrCode::Coupon_Used},
                                       {"", ErrCode::Coupon_Invalid_Code}}) {
        UseCouponReq request;
        request.Code = code;
        EXPECT_EQ(Send<UseCouponAck>("UseCoupon", request).Result, result) << code;
    }
}

} // namespace
