#include "services/ServicesTest.h"
#include "services/time/NtpPacket.h"

namespace {

using TimeTest = ServicesTest;

TEST(NtpPacketTest, OnlyAServerThatKnowsTheTimeIsBelieved) {
    NtpPacket::Datagram good{0x1C, 2};
    good[43] = 60;
    good[44] = 0x80;
    EXPECT_EQ(NtpPacket::ReadAnswer(good), DateTime::FromDate(1900, 1, 1).AddSeconds(60.5));
    EXPECT_FALSE(NtpPacket::ReadAnswer(std::span(good).first(47)));
    EXPECT_FALSE(NtpPacket::ReadAnswer(NtpPacket::Datagram{0x1C, 2})) << "no transmit time";
    // A client's mode, an unsynchronised clock, and the strata beyond either end.
    for (const auto& [index, value] : {std::pair{0, 0x1B}, {0, 0xDC}, {1, 0}, {1, 16}}) {
        NtpPacket::Datagram bad = good;
        bad[index] = static_cast<uint8_t>(value);
        EXPECT_FALSE(NtpPacket::ReadAnswer(bad)) << index << ": " << value;
    }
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

} // namespace
