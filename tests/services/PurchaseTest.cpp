/*
 * Plays coupons and shop purchases through the game's services against the local servers, up to
 * the gems in the saved wallet. The fixture starts servers and game, and its helpers make a
 * request and then run the simulated clock long enough for the answer, collecting reported errors
 * in `errors`. A purchase goes from an order to the store's screen, then to the server's verdict
 * on the receipt, and ends when the store's own file no longer holds it. Launching again stands
 * for a new run of the game on the same saved files, which is how interrupted purchases are
 * tested.
 */
#include <atomic>

#include "engine/net/Json.h"
#include "services/HttpListener.h"
#include "services/ServicesTest.h"
#include "services/server/Coupon.h"
#include "services/server/InAppPurchase.h"
#include "services/server/Packets.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PurchaseTest : public ServicesTest {
protected:
    void SetUp() override {
        StartServers();
        LaunchGarden();
    }

    void Redeem(const char* code) {
        // Errors add up over a whole test, so an expected list covers every request since the last
        // clear.
        Coupon::Use(code, [this](const std::string& error) { errors.push_back(error); });
        Run(6);
    }
    void OpenStore() {
        Facade().BuyProduct(GEM_PACK, "gems", [this](const std::string& error) { errors.push_back(error); });
        Run(6);
    }
    void Restore() {
        NativePlugin::Instance->RestorePurchase();
        Run(2);
    }
    static int Gems() { return Save().UserInfo.Diamond; }
    // The store keeps a signed purchase in its file until the game finishes it, so the word is
    // gone once the purchase is settled.
    bool StoreHoldsAPurchase() const { return Read("device/store.json").find("signature") != std::string::npos; }

    std::vector<std::string> errors;
};

TEST_F(PurchaseTest, TheFirstCouponCreatesTheAccountAndPaysOnce) {
    Coupon::Use("SKYVINEHELLO");
    Redeem("SKYVINEHELLO");
    EXPECT_THAT(errors, IsEmpty()) << "a second press is ignored";
    EXPECT_EQ(logins, 1);
    const int64_t account = NetworkManager::AccountID;
    // Neither key may appear in the log. An empty key would be found in every line, so a count of
    // zero also needs both to be set.
    EXPECT_EQ(CountLines(Save().UserAccountInfo.PlatformKey) + CountLines(NetworkManager::SessionKey), 0);

    StartServers();
    LaunchGarden();
    EXPECT_EQ(NetworkManager::AccountID, account);
    Redeem("SKYVINEHELLO");
    Redeem("NOSUCHCOUPON");
    EXPECT_THAT(errors, ElementsAre("UseCoupon Coupon_Used", "UseCoupon Coupon_Invalid_Code"));
    // 100 is the reward in the table that `Launch` loads, paid once over both runs.
    EXPECT_EQ(Gems(), 100);
}

TEST_F(PurchaseTest, RequestsThatCannotSucceedSayWhy) {
    Redeem("NOSUCHCOUPON");
    errors.clear();
    // The game stays logged in while its servers vanish, so the next request fails on the network.
    // Only after the new launch does the login itself fail, which gives the second message.
    servers.reset();
    Redeem("SKYVINEHELLO");
    LaunchGarden();
    Redeem("SKYVINEHELLO");
    StartServers(R"({"minimumVersion": "1.0.0"})");
    LaunchGarden();
    OpenStore();
    StartServers(R"({"ban": 3})");
    LaunchGarden();
    EXPECT_EQ(NetworkManager::BanReasonType, Enum_BanReasonType::Hack);
    Redeem("SKYVINEHELLO");
    EXPECT_THAT(errors, ElementsAre("UseCoupon Network", "UseCoupon FailedServerLogin",
                                    "BuyProduct1_Minimum_version_error", "UseCoupon Ban"));
    EXPECT_EQ(Gems(), 0);
}

TEST_F(PurchaseTest, TheStorePausesTheGameAndOnlyAConfirmedPurchaseIsGranted) {
    OpenStore();
    EXPECT_TRUE(Engine::IsPaused());
    // Answer 1 turns the purchase down and 0, further on, confirms it.
    Answer(1);
    Run(2);
    EXPECT_THAT(errors, ElementsAre(""));
    EXPECT_EQ(Gems(), 0);

    OpenStore();
    Answer(0);
    Run(2);
    EXPECT_FALSE(Engine::IsPaused());
    EXPECT_FALSE(InAppPurchase::Processor::Instance);
    EXPECT_EQ(Gems(), 50);
    EXPECT_FALSE(StoreHoldsAPurchase());
    EXPECT_EQ(CountLines("purchaseToken"), 0);
}

TEST_F(PurchaseTest, APurchaseCutOffFromTheServerIsGrantedOnceInALaterRun) {
    OpenStore();
    // Cut off after the order but before the confirmation, so the store sells while the server
    // never hears of the receipt.
    Reachability::SetDisconnected(true);
    Answer(0);
    Run(2);
    EXPECT_THAT(errors, ElementsAre("BuyProduct3_Network"));
    const std::string unfinished = Read("device/store.json");

    Reachability::SetDisconnected(false);
    LaunchGarden();
    // Without the game manager there is no wallet to pay into, so a delivery now has to leave the
    // purchase with the store.
    ZQGameManager::Instance->Owner().Destroy();
    Restore();
    EXPECT_TRUE(StoreHoldsAPurchase()) << "delivered outside the garden";
    for (int run = 0; run < 2; ++run) {
        // Puts the unsettled purchase back before each launch. In the second round the server has
        // already completed this receipt, and the game must clear it from the store without adding
        // another 50 gems.
        Write("device/store.json", unfinished);
        LaunchGarden();
        Restore();
        EXPECT_EQ(Gems(), 50);
        EXPECT_FALSE(StoreHoldsAPurchase());
    }
}

TEST_F(PurchaseTest, ARefusedReceiptStaysUnfinishedAndIsNotSentAgain) {
    // Set before the launch, which hands this key to the store. The servers started with another
    // one, so they refuse what the store signs.
    ServiceSettings::Current.TestStoreKey = "forged";
    LaunchGarden();
    OpenStore();
    Answer(0);
    Run(5);
    Restore();
    // Counts lines that are exactly this text, unlike `CountLines`, which looks inside them.
    EXPECT_EQ(std::ranges::count(log, "12"), 1);
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(StoreHoldsAPurchase());
}

/// A game server that approves every receipt, naming it by a store token that the store has never issued.
class CarelessServer {
public:
    CarelessServer()
        : http(0, [this](const HttpListener::Request& request) { return Answer(request.Path.substr(PATH.size())); }) {
        // Sends the game here for its service group, whose answer then names this same port as the
        // game server. It must happen before the launch that logs in.
        ServiceSettings::Current.VersionServerPorts.fill(http.Port());
    }

    std::atomic<int> Completions = 0;

private:
    static constexpr std::string_view PATH = "/api/";

    std::optional<std::string> Answer(const std::string& operation) {
        if (operation == "ServiceGroup") {
            ServiceGroupAck group;
            group.serviceGroup = "Release";
            group.gameServerIP = HttpListener::HOST;
            group.gameServerPort = http.Port();
            return Json::Write(group);
        }
        if (operation == "CreateAccount") {
            CreateAccountAck account;
            account.AccessKey = "access";
            return Acknowledge(account);
        }
        if (operation == "AuthAccount") {
            AuthAccountAck login;
            login.SessionKey = "session";
            return Acknowledge(login);
        }
        if (operation == "InAppPurchasePrepare") {
            InAppPurchasePrepareAck order;
            order.PurchaseToken = 7;
            order.ProductID = "gems";
            return Acknowledge(order);
        }
        if (operation == "InAppPurchaseComplete") {
            ++Completions;
            InAppPurchaseCompleteAck verdict;
            verdict.SalesID = GEM_PACK;
            // The store cannot match this token to a purchase, so the gems are granted while the
            // purchase stays unfinished.
            verdict.StorePurchaseToken = "unknown";
            return Acknowledge(verdict);
        }
        return Acknowledge(AckPacket());
    }
    // Takes the answer by value, and any packet type with an account. The same account goes into
    // each, so that the game sees one consistent login.
    static std::string Acknowledge(auto answer) {
        answer.AccountID = 5;
        return Json::Write(answer);
    }

    static constexpr int GEM_PACK = 1;
    // Declared last, so the counter exists before a request can arrive and outlives the listener.
    HttpListener http;
};

TEST_F(PurchaseTest, AReceiptGrantedInThisRunIsNeverSentAgainInIt) {
    CarelessServer server;
    LaunchGarden();
    OpenStore();
    Answer(0);
    Run(3);
    // The store still holds the purchase and delivers it each time, so it is the game that must
    // remember having been granted it.
    for (int delivery = 0; delivery < 3; ++delivery) Restore();
    EXPECT_EQ(server.Completions, 1);
    EXPECT_EQ(Gems(), 50);
    EXPECT_TRUE(StoreHoldsAPurchase()) << "a later run may still settle it";
}

} // namespace
