#include <sstream>

#include "app/ScriptedRunTest.h"
#include "services/ServicesTest.h"
#include "services/time/NtpPacket.h"

namespace {

using TimeTest = ServicesTest;

constexpr uint8_t SERVER_ANSWER = 0x1C;

/// A server's answer that tells this time, in the era that its seconds fall in.
NtpPacket::Datagram Telling(DateTime time) {
    const auto ticks = static_cast<uint64_t>((time - DateTime::FromDate(1900, 1, 1)).Ticks);
    const uint64_t seconds = ticks / TimeSpan::TICKS_PER_SECOND;
    const uint64_t fraction = (ticks % TimeSpan::TICKS_PER_SECOND << 32) / TimeSpan::TICKS_PER_SECOND;
    NtpPacket::Datagram answer{SERVER_ANSWER, 2};
    for (int i = 0; i < 4; ++i) {
        answer[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
        answer[44 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
    }
    return answer;
}

/// A refusal, with its code where a server names its reference.
NtpPacket::Datagram Kiss(std::string_view code) {
    NtpPacket::Datagram kiss = Telling(DateTime::FromDate(2026, 3, 5));
    kiss[1] = 0;
    std::ranges::copy(code, kiss.begin() + 12);
    return kiss;
}

/// A time server on loopback that answers as the test says. Its port is taken at once, and it answers only from
/// `Answer` on, so that the process that starts answering can be another than the one that took the port.
class TestTimeServer {
public:
    /// The answer to the request of that number, counted from 0.
    using Answers = std::function<NtpPacket::Datagram(int request)>;

    TestTimeServer() : port(socket.ListenOnLoopback(0).value_or(0)) {}

    /// Answers until the thread given back ends.
    [[nodiscard]] std::jthread Answer(Answers answers) {
        return std::jthread([this, answers = std::move(answers)](std::stop_token stop) {
            for (NtpPacket::Datagram request{}; !stop.stop_requested();) {
                if (socket.Receive(request, std::chrono::hours(1), stop) != request.size()) continue;
                socket.Send(answers(requests++));
            }
        });
    }

    static constexpr const char* HOST = "127.0.0.1";

    /// Points every host of the game's time client here.
    void Configure(ServiceSettings& settings) const {
        settings.NtpHosts.fill(HOST);
        settings.NtpPort = port;
    }
    int Port() const { return port; }

    std::atomic<int> requests = 0;

private:
    UdpSocket socket;
    int port;
};

TEST(NtpPacketTest, OnlyAServerThatKnowsTheTimeIsBelieved) {
    const DateTime now = DateTime::FromDate(2026, 3, 5, 12);
    NtpPacket::Datagram good = Telling(now);
    good[44] = 0x80;
    EXPECT_EQ(NtpPacket::ReadAnswer(good, now), now.AddSeconds(0.5));
    EXPECT_FALSE(NtpPacket::ReadAnswer(std::span(good).first(47), now));
    EXPECT_FALSE(NtpPacket::ReadAnswer(NtpPacket::Datagram{SERVER_ANSWER, 2}, now)) << "no transmit time";
    // A client's mode, an unsynchronised clock, and the strata beyond either end.
    for (const auto& [index, value] : {std::pair{0, 0x1B}, {0, 0xDC}, {1, 0}, {1, 16}}) {
        NtpPacket::Datagram bad = good;
        bad[index] = static_cast<uint8_t>(value);
        EXPECT_FALSE(NtpPacket::ReadAnswer(bad, now)) << index << ": " << value;
    }
}

TEST(NtpPacketTest, ReadsTheSecondsInTheirEraAndNothingBeforeTheGame) {
    const DateTime now = DateTime::FromDate(2026, 3, 5, 12);
    // The count of seconds wraps on 7 February 2036, and from then its top bit is clear, as it was before 1968.
    const DateTime wrap = DateTime::FromDate(2036, 2, 7, 6, 28, 16);
    const struct {
        DateTime Told, Device;
        bool Believed;
    } cases[] = {
        {DateTime::FromDate(2024, 1, 1), now, true},
        {DateTime::FromDate(2023, 12, 31, 23, 59, 59), now, false},
        {DateTime::FromDate(1999, 12, 31), now, false},
        {DateTime::FromDate(1900, 1, 1, 0, 0, 1), now, false},
        {wrap.AddSeconds(-1), wrap, true},
        {wrap.AddSeconds(1), wrap.AddSeconds(-1000), true},
        {DateTime::FromDate(2090, 6, 1), DateTime::FromDate(2090, 6, 1), true},
        // Then the same seconds on a device that is not there yet, or its clock far behind.
        {DateTime::FromDate(2090, 6, 1), now, false},
    };
    for (const auto& [told, device, believed] : cases) {
        EXPECT_EQ(NtpPacket::ReadAnswer(Telling(told), device), believed ? std::optional(told) : std::nullopt)
            << told.ToString() << " on a device at " << device.ToString();
    }
}

TEST(NtpPacketTest, AKissOfDeathIsNoTimeButARefusal) {
    for (std::string_view code : {"RATE", "DENY", "RSTR"}) {
        EXPECT_TRUE(NtpPacket::IsKissOfDeath(Kiss(code))) << code;
        EXPECT_FALSE(NtpPacket::ReadAnswer(Kiss(code), DateTime::FromDate(2026, 3, 5))) << code;
    }
    EXPECT_FALSE(NtpPacket::IsKissOfDeath(Telling(DateTime::FromDate(2026, 3, 5))));
    NtpPacket::Datagram request = Kiss("RATE");
    request[0] = NtpPacket::REQUEST[0];
    EXPECT_FALSE(NtpPacket::IsKissOfDeath(request)) << "not an answer";
}

TEST_F(TimeTest, ComesAsSoonAsTheGardenRunsAndIgnoresTheDeviceClock) {
    StartServers();
    Launch();
    Run(4);
    EXPECT_FALSE(Facade().IsValidServerTime());

    LaunchGarden();
    Reachability::SetDisconnected(true);
    clock.ShiftDevice(86'400);
    clock.Advance(7200);
    Run(1);
    EXPECT_NEAR((Facade().GetServerTime() - clock.TrueUtcNow()).TotalSeconds(), 0, 0.01);
}

TEST_F(TimeTest, AsksTheHostsInTurnFromTheSecondAndThenEveryTenMinutes) {
    StartServers();
    // Only the first host has a server behind it, so it takes four failures to come round to it.
    std::fill_n(ServiceSettings::Current.NtpHosts.begin() + 1, 4, "127.0.0.2");
    LaunchGarden();
    Run(8);
    EXPECT_FALSE(Facade().IsValidServerTime());
    Run(1);
    EXPECT_TRUE(Facade().IsValidServerTime());

    for (int pause = 0; pause < 5; ++pause) {
        Run(10);
        EXPECT_EQ(CountLines("Update NTP Time"), 1);
        clock.Advance(590);
    }
    Run(1);
    EXPECT_EQ(CountLines("Update NTP Time"), 2);
}

TEST_F(TimeTest, ATimeBeforeTheGameIsRefusedAndTheNextHostAskedSoon) {
    TestTimeServer server;
    const std::jthread answering = server.Answer(
        [this](int request) { return Telling(request == 0 ? DateTime::FromDate(2010, 5, 1) : clock.TrueUtcNow()); });
    StartServers();
    server.Configure(ServiceSettings::Current);
    LaunchGarden();
    Run(4);
    EXPECT_NEAR((Facade().GetServerTime() - clock.TrueUtcNow()).TotalSeconds(), 0, 0.01);
}

TEST_F(TimeTest, AServerThatAnswersWithAKissOfDeathIsLeftAloneUntilItsRegularTurn) {
    TestTimeServer server;
    const std::jthread answering = server.Answer([](int) { return Kiss("RATE"); });
    StartServers();
    server.Configure(ServiceSettings::Current);
    LaunchGarden();
    Run(45);
    EXPECT_EQ(server.requests, 1);
    EXPECT_FALSE(Facade().IsValidServerTime());
    Run(600);
    EXPECT_EQ(server.requests, 2);
}

/// The whole game against a time server of the test's, which the settings name in place of the local one.
class TimeServerPlayTest : public ScriptedRunTest {
protected:
    TimeServerPlayTest() {
        Write("settings.json", fmt::format(R"({{"ntpHosts": ["{0}", "{0}", "{0}", "{0}", "{0}"], "ntpPort": {1}}})",
                                           TestTimeServer::HOST, server.Port()));
        options.SettingsFiles = {folder / "settings.json"};
    }

    /// Plays the script while the server answers. It does so in the game's process, where the phone's clock is, and
    /// `answer` has that clock's true time to tell, as the local servers do.
    bool PlayAgainst(const std::function<NtpPacket::Datagram(int request, DateTime now)>& answer,
                     const std::string& script) {
        std::istringstream text(script);
        const std::vector<Command> commands = ReadScript(text, Folders::Shipped / "../play/test");
        return Launch(options, [&](Phone& phone) {
            const std::jthread answering =
                server.Answer([&](int request) { return answer(request, phone.TrueTime()); });
            return RunCommands(phone, commands);
        });
    }

    /// A new garden with its tree at level 5 and a daisy, which pays 4 apples a second.
    static inline const std::string A_DAISY = R"(
        include skip-tutorial.play
        tap 0.5,0.3 until wallet.Red >= 1000
        tap TreeButton
        wait 0.5
        tap TreePanel/LevelUp until tree.level == 5
        back
        wait 0.5
        tap PlantsButton
        wait 0.5
        tap Plant101/Buy until plants == 1 5
        tap PlantsPage/Close
    )";

    TestTimeServer server;
};

TEST_F(TimeServerPlayTest, AnAnswerOf1900IsNotPaidForAtTheNextStart) {
    const NtpPacket::Datagram nineteenHundred = Telling(DateTime::FromDate(1900, 1, 1, 0, 0, 1));
    // The first answer is true and the second, ten minutes later, says 1900; the game closes before it asks again.
    EXPECT_TRUE(PlayAgainst([&](int request, DateTime now) { return request == 1 ? nineteenHundred : Telling(now); },
                            A_DAISY + R"(
        wait 660
    )"));
    options.Start = options.Start.AddSeconds(5);
    EXPECT_TRUE(PlayAgainst([](int, DateTime now) { return Telling(now); }, R"(
        include steps/return.play
        wait 5
        expect not OfflineReward
        away 3600
        until OfflineReward 5
        expect errors == 0
    )"));
}

TEST_F(TimeServerPlayTest, ATimeThatTheClockCheckRefusesIsNeverKept) {
    const auto truth = [](int, DateTime now) { return Telling(now); };
    EXPECT_TRUE(PlayAgainst(truth, A_DAISY + R"(
        wait 5
    )"));
    // The device is right and the server two hours behind, so the game stops; the daisy's 4 a second go on meanwhile.
    EXPECT_TRUE(PlayAgainst([](int, DateTime now) { return Telling(now.AddSeconds(-7200)); }, R"(
        include steps/return.play
        until "Your device's clock is off" 10
        tap Dialog/OkButton
        expect quit == true
    )"));
    options.Start = options.Start.AddSeconds(600);
    EXPECT_TRUE(PlayAgainst(truth, R"(
        include steps/return.play
        until OfflineReward 5
        expect "Apples 2.48"
        expect errors == 0
    )"));
}

} // namespace
