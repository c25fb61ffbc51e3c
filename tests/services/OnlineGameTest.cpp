// The whole game, from its splash screen, against the local servers.

#include <cstring>
#include <latch>
#include <sstream>
#include <thread>

#include "data/DataTest.h"
#include "data/save/FileAccesser.h"
#include "data/save/UserSerializationData.h"
#include "data/tables/CommonConfig.h"
#include "data/tables/Encryption.h"
#include "data/tables/Packer.h"
#include "engine/net/UdpSocket.h"
#include "play/Phone.h"
#include "play/Script.h"
#include "services/GameServer.h"
#include "services/HttpListener.h"
#include "services/ServiceSettings.h"
#include "services/facade/APIManager.h"
#include "services/server/NetworkManager.h"
#include "services/server/Packets.h"
#include "services/time/NtpPacket.h"

namespace {

constexpr const char* ENTER_GARDEN = "until TouchToStart\ntap TitleScreen\nuntil scene == MainScene\nwait 5";

class OnlineGameTest : public DataTest {
protected:
    /// Leaves a save whose account the local server knows.
    void SetUp() override {
        CreateAccountAck created;
        Json::Read(*GameServer(folder / "services", {}, {}).Handle("CreateAccount", "{}"), created);
        QPSerializationData save;
        save.UserAccountInfo = {.AccountID = created.AccountID, .PlatformKey = created.AccessKey, .ConsentAdID = true};
        FileAccesser::SaveToFile(folder / "QPSData.bin", save);
    }

    void TearDown() override {
        phone.reset();
        NetworkManager::ClearLoginAccount();
        NetworkManager::IsCheckServiceGroup = NetworkManager::IsCheckVersion = false;
        NetworkManager::IsForceUpdateVersion = false;
    }

    void Start() { phone.emplace(Phone::Options{.DataFolder = folder}); }

    bool Run(const std::string& script) {
        std::istringstream text(script);
        return RunCommands(*phone, ReadScript(text, "test"));
    }
    /// Declines the sign-in, which comes with the title, and goes on with the script.
    bool Play(const std::string& script) { return Run("until SystemNo\ntap SystemNo\n" + script); }

    std::optional<Phone> phone;
};

TEST_F(OnlineGameTest, PatchesTakeEffectAndTheSavedAccountLogsIn) {
    std::string texts(AsText(ReadBytes(Folders::Shipped / "tables/LanguagePack.bytes")));
    const std::string prompt = "Touch to start";
    texts.replace(texts.find(prompt), prompt.size(), "Freshly patched");
    PackEntries textPack, tablePack;
    textPack["LanguagePack.bytes"] = Bytes(texts.begin(), texts.end());
    const Bytes shipped = Packer::UnwrapTable(ReadBytes(Folders::Shipped / "tables/CommonConfig.bytes"));
    std::string config(AsText(Encryption::AESDecrypt128(shipped, Encryption::TablePassword())));
    config.insert(config.find("CouponRewardValue;") + std::strlen("CouponRewardValue;"), "777");
    tablePack["CommonConfig.bytes"] = Encryption::AESEncrypt128(AsBytes(config), Encryption::TablePassword());
    Write("services/patches/21.zpack", AsText(Packer::WriteLocalizePack(textPack)));
    Write("services/patches/3501.pack", AsText(Packer::WriteTablePack(tablePack)));

    Start();
    EXPECT_TRUE(Play("until \"Freshly patched\"\nwait 4"));
    EXPECT_THAT(CommonConfig::GetValue("CouponRewardValue"), testing::StartsWith("777"));
    EXPECT_TRUE(NetworkManager::IsSucceedLogin());
}

TEST_F(OnlineGameTest, ABannedPlayerIsTold) {
    Write("services/config.json", R"({"ban": 1})");
    Start();
    EXPECT_TRUE(Play("until \"Account restricted\""));
}

TEST_F(OnlineGameTest, AnOutdatedClientIsSentToTheStore) {
    Write("services/config.json", R"({"minimumVersion": "0.1.0"})");
    Start();
    EXPECT_TRUE(Play("until \"Time for an update\"\nwait 1\nback"));
    EXPECT_THAT(log, testing::Contains("Opening " + ServiceSettings::Current.StorePageUrl));
    EXPECT_TRUE(Engine::IsQuitting());
}

TEST_F(OnlineGameTest, AOneTimeOfferOfTheShopIsSoldOnce) {
    Start();
    ASSERT_TRUE(Play(ENTER_GARDEN));
    EXPECT_TRUE(APIManager::Instance->IsValidServerTime());
    const auto products = TableDataManager::Rows<TableHeader_StoreProductInfo>();
    const auto offer = std::ranges::find_if(products, [](const auto& product) {
        return TableDataManager::GetValueOrNull<TableHeader_ShopItemInfo>(product.ShopItemID)->IsCheckDuplicate;
    });
    ASSERT_NE(offer, products.end());

    std::string error;
    const auto buy = [&] {
        APIManager::Instance->BuyProduct(offer->ShopItemID, offer->ProductID, [&](auto text) { error = text; });
    };
    buy();
    EXPECT_TRUE(Run("until SystemYes\nwait 3\ntap SystemYes\nwait 2"));
    EXPECT_THAT(UserSerializationData::Instance->GetSerializationData().DuplicatePurchase,
                testing::ElementsAre(offer->ShopItemID));
    buy();
    phone->Wait(1);
    EXPECT_EQ(error, "BuyProduct2_InAppPurchase_DuplicatePurchase");
}

TEST_F(OnlineGameTest, TheGardenOpensWithNobodyListening) {
    Start();
    ServiceSettings::Current.VersionServerPorts = {1, 1};
    EXPECT_TRUE(Play(ENTER_GARDEN));
    EXPECT_FALSE(NetworkManager::IsCheckServiceGroup);
}

/// How each server misbehaves: "STALL" never answers, "GROUP" is a fair service group that names the same server as the
/// game server, and anything else is the body of every answer or the start of every datagram.
struct Misbehaviour {
    const char* VersionServer;
    const char* GameServer;
    const char* TimeServer;
};

void PrintTo(const Misbehaviour& how, std::ostream* out) {
    *out << how.VersionServer << " / " << how.GameServer;
}

class MisbehavingServersTest : public OnlineGameTest, public testing::WithParamInterface<Misbehaviour> {
protected:
    void TearDown() override {
        testOver.count_down();
        OnlineGameTest::TearDown();
    }

    /// One HTTP server for both roles, and a time server.
    void Misbehave(const Misbehaviour& how) {
        http.emplace(0, [this, how](const HttpListener::Request& request) -> std::optional<std::string> {
            const std::string body = request.Path == "/api/ServiceGroup" ? how.VersionServer : how.GameServer;
            if (body == "STALL") testOver.wait();
            if (body != "GROUP") return body;
            return fmt::format(R"({{"1":"Release","2":"127.0.0.1","3":{}}})", http->Port());
        });
        ServiceSettings::Current.VersionServerPorts.fill(http->Port());
        ServiceSettings::Current.NtpHosts.fill("127.0.0.1");
        ServiceSettings::Current.NtpPort = *ntp.ListenOnLoopback(0);
        ntpAnswers = std::jthread([this, answer = std::string(how.TimeServer)](std::stop_token stop) {
            NtpPacket::Datagram datagram{};
            while (!stop.stop_requested()) {
                if (!ntp.Receive(datagram, std::chrono::milliseconds(100), stop) || answer == "STALL") continue;
                std::copy_n(answer.begin(), std::min(answer.size(), datagram.size()), datagram.begin());
                ntp.Send(datagram);
            }
        });
    }

    std::latch testOver{1};
    std::optional<HttpListener> http;
    UdpSocket ntp;
    std::jthread ntpAnswers;
};

TEST_P(MisbehavingServersTest, CannotKeepAPlayerOutOfTheGarden) {
    Start();
    Misbehave(GetParam());
    EXPECT_TRUE(Play(ENTER_GARDEN));
    EXPECT_FALSE(NetworkManager::IsSucceedLogin());
    EXPECT_FALSE(APIManager::Instance->IsValidServerTime());
}

// A time server's answer is the request sent back to it, here with its first bytes replaced: a client's own mode, a
// clock that has never been set, and the year 1900.
INSTANTIATE_TEST_SUITE_P(Servers, MisbehavingServersTest,
                         testing::Values(Misbehaviour{"STALL", "STALL", "STALL"},
                                         Misbehaviour{"<html>", "<html>", "\x1B"},
                                         Misbehaviour{"GROUP", "STALL", "\xDC\x01"},
                                         Misbehaviour{"GROUP", R"({"1":"3501","RET":"none"})", "\x24\x01"}));

} // namespace
