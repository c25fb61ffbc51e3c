// The whole game, from its splash screen, against the local servers.

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <latch>
#include <random>
#include <sstream>
#include <thread>

#include "data/DataTest.h"
#include "data/save/FileAccesser.h"
#include "data/save/UserSerializationData.h"
#include "data/tables/CommonConfig.h"
#include "data/tables/Encryption.h"
#include "data/tables/Packer.h"
#include "engine/core/Time.h"
#include "engine/net/UdpSocket.h"
#include "play/Phone.h"
#include "play/Script.h"
#include "services/GameServer.h"
#include "services/HttpListener.h"
#include "services/MemoryBudget.h"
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
        savedAccount = created.AccountID;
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
    int64_t savedAccount = 0;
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

/// Answers every request on a loopback port with a status line and then with what its own source gives, chunk by
/// chunk, until the source ends or the client hangs up. A source may give an empty chunk to wait a little; it runs on
/// the server's threads.
class StreamingServer {
public:
    using Source = std::function<bool(std::string& chunk)>;

    explicit StreamingServer(std::function<Source()> makeSource) : makeSource(std::move(makeSource)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        listener = socket(AF_INET, SOCK_STREAM, 0);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, SOMAXCONN) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("Cannot listen on loopback");
        }
        port = ntohs(address.sin_port);
        accepting = std::jthread([this](std::stop_token stop) { Accept(stop); });
    }

    ~StreamingServer() {
        accepting.request_stop();
        accepting.join();
        connections.clear();
        close(listener);
    }

    int Port() const { return port; }

private:
    static constexpr int POLL_MS = 20;

    static bool Await(int socket, short events, const std::stop_token& stop) {
        for (pollfd ready{socket, events, 0}; !stop.stop_requested();) {
            if (poll(&ready, 1, POLL_MS) != 0) return ready.revents & events;
        }
        return false;
    }

    void Accept(const std::stop_token& stop) {
        while (Await(listener, POLLIN, stop)) {
            if (const int client = accept(listener, nullptr, nullptr); client >= 0) {
                connections.emplace_back([this, client](std::stop_token stop) { Serve(client, stop); });
            }
        }
    }

    /// Reads the request up to its blank line, and leaves any body unread.
    void Serve(int client, const std::stop_token& stop) {
        std::string request(1 << 10, '\0');
        size_t received = 0;
        while (request.find("\r\n\r\n") == request.npos && Await(client, POLLIN, stop)) {
            const ssize_t count = recv(client, request.data() + received, request.size() - received, 0);
            if (count <= 0 || (received += count) == request.size()) return void(close(client));
        }
        const Source next = makeSource();
        bool open = Send(client, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", stop);
        for (std::string chunk; open && next(chunk);) open = Send(client, chunk, stop);
        close(client);
    }

    static bool Send(int client, std::string_view bytes, const std::stop_token& stop) {
        while (!bytes.empty() && Await(client, POLLOUT, stop)) {
            const ssize_t sent = send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(sent);
        }
        return bytes.empty() && !stop.stop_requested();
    }

    const std::function<Source()> makeSource;
    int listener = -1;
    int port = 0;
    std::vector<std::jthread> connections;
    std::jthread accepting;
};

/// What a streaming server sends: random bytes without end, one byte every 5 s of the game's clock, a JSON text that
/// never ends, a JSON text nested five million levels deep, or else nothing.
StreamingServer::Source MakeStream(std::string_view kind) {
    constexpr size_t CHUNK_BYTES = 64 << 10;
    if (kind == "RANDOM") {
        std::string noise(CHUNK_BYTES, '\0');
        std::ranges::generate(noise, [draw = std::minstd_rand()]() mutable { return static_cast<char>(draw()); });
        return [noise](std::string& chunk) {
            chunk = noise;
            return true;
        };
    }
    if (kind == "TRICKLE") {
        return [due = Time::Real()](std::string& chunk) mutable {
            chunk.clear();
            if (Time::Real() < due) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else {
                chunk = "\x07";
                due += 5;
            }
            return true;
        };
    }
    if (kind == "JSON") {
        return [started = false](std::string& chunk) mutable {
            chunk = std::exchange(started, true) ? std::string(CHUNK_BYTES, 'a') : R"({"1":")";
            return true;
        };
    }
    if (kind == "NESTED") {
        constexpr size_t LEVELS = 5'000'000;
        return [sent = 0](std::string& chunk) mutable {
            if (sent == 2) return false;
            chunk.assign(LEVELS, "[]"[sent++]);
            return true;
        };
    }
    return [](std::string&) { return false; };
}

/// How each server misbehaves: "STALL" never answers, "GROUP" is a fair service group that names the same server as the
/// game server, "PATCH" is a fair version answer whose packs are on the streaming server, "STREAM" hands the request to
/// the streaming server, and anything else is the body of every answer or the start of every datagram.
struct Misbehaviour {
    const char* VersionServer;
    const char* GameServer;
    const char* TimeServer;
    /// As `MakeStream` names them.
    const char* Stream = "";
};

void PrintTo(const Misbehaviour& how, std::ostream* out) {
    *out << how.VersionServer << " / " << how.GameServer << " / " << how.Stream;
}

class MisbehavingServersTest : public OnlineGameTest, public testing::WithParamInterface<Misbehaviour> {
protected:
    void TearDown() override {
        testOver.count_down();
        stream.reset();
        OnlineGameTest::TearDown();
    }

    /// One HTTP server for both roles, one that streams, and a time server.
    void Misbehave(const Misbehaviour& how) {
        stream.emplace([kind = std::string(how.Stream)] { return MakeStream(kind); });
        http.emplace(0, [this, how](const HttpListener::Request& request) -> std::optional<std::string> {
            const std::string body = request.Path == "/api/ServiceGroup" ? how.VersionServer : how.GameServer;
            if (body == "STALL") testOver.wait();
            if (body == "PATCH") {
                return fmt::format(
                    R"({{"1":3501,"2":"http://127.0.0.1:{0}/3501.pack","5":"http://127.0.0.1:{0}/21.zpack"}})",
                    stream->Port());
            }
            if (body != "GROUP") return body;
            const int gameServer = how.GameServer == std::string_view("STREAM") ? stream->Port() : http->Port();
            return fmt::format(R"({{"1":"Release","2":"127.0.0.1","3":{}}})", gameServer);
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
    std::optional<StreamingServer> stream;
    std::optional<HttpListener> http;
    UdpSocket ntp;
    std::jthread ntpAnswers;
};

TEST_P(MisbehavingServersTest, CannotKeepAPlayerOutOfTheGarden) {
    Start();
    Misbehave(GetParam());
    // Generous beside the tables and packs the game can use, and far below what a server without end would take.
    const MemoryBudget budget(300);
    EXPECT_TRUE(Play(ENTER_GARDEN));
    EXPECT_FALSE(NetworkManager::IsSucceedLogin());
    EXPECT_FALSE(APIManager::Instance->IsValidServerTime());
    EXPECT_EQ(NetworkManager::Instance->Revision(), ClientVersionValue::Revision);
    QPSerializationData saved;
    ASSERT_TRUE(FileAccesser::LoadToMemory(folder / "QPSData.bin", saved));
    EXPECT_EQ(saved.UserAccountInfo.AccountID, savedAccount);
}

// A time server's answer is the request sent back to it, here with its first bytes replaced: a client's own mode, a
// clock that has never been set, and the year 1900.
INSTANTIATE_TEST_SUITE_P(Servers, MisbehavingServersTest,
                         testing::Values(Misbehaviour{"STALL", "STALL", "STALL"},
                                         Misbehaviour{"<html>", "<html>", "\x1B"},
                                         Misbehaviour{"GROUP", "STALL", "\xDC\x01"},
                                         Misbehaviour{"GROUP", R"({"1":"3501","RET":"none"})", "\x24\x01"},
                                         Misbehaviour{"GROUP", "PATCH", "STALL", "RANDOM"},
                                         Misbehaviour{"GROUP", "PATCH", "STALL", "TRICKLE"},
                                         Misbehaviour{"GROUP", "STREAM", "STALL", "JSON"},
                                         Misbehaviour{"GROUP", "STREAM", "STALL", "NESTED"}));

} // namespace
