#include "services/time/NtpPacket.h"

namespace {

constexpr int SERVER_MODE = 4;
constexpr int UNSYNCHRONISED_LEAP = 3;
constexpr int KISS_STRATUM = 0;
constexpr int MAX_STRATUM = 15;
constexpr size_t TRANSMIT_TIME_OFFSET = 40;
/// The seconds word's top bit has been set since 1968; clear, the count has wrapped and runs from 2036 on.
constexpr uint64_t ERA_BIT = uint64_t{1} << 31;
constexpr uint64_t SECONDS_PER_ERA = uint64_t{1} << 32;
/// How far behind the true time a device's clock may be at the wrap and still read the answers after it.
constexpr double WRAP_MARGIN_DAYS = 1;

uint64_t BigEndianWord(std::span<const uint8_t> bytes, size_t at) {
    uint64_t word = 0;
    for (uint8_t byte : bytes.subspan(at, 4)) word = word << 8 | byte;
    return word;
}

bool IsServerAnswer(std::span<const uint8_t> answer) {
    return answer.size() >= NtpPacket::REQUEST.size() && (answer[0] & 7) == SERVER_MODE;
}

} // namespace

std::optional<DateTime> NtpPacket::ReadAnswer(std::span<const uint8_t> answer, DateTime deviceNow) {
    if (!IsServerAnswer(answer)) return std::nullopt;
    const int leap = answer[0] >> 6;
    const int stratum = answer[1];
    if (leap == UNSYNCHRONISED_LEAP || stratum == KISS_STRATUM || stratum > MAX_STRATUM) return std::nullopt;

    uint64_t seconds = BigEndianWord(answer, TRANSMIT_TIME_OFFSET);
    const uint64_t fraction = BigEndianWord(answer, TRANSMIT_TIME_OFFSET + 4);
    // All zero is no time at all, in any era.
    if (seconds == 0 && fraction == 0) return std::nullopt;
    const DateTime eraStart = DateTime::FromDate(1900, 1, 1);
    const DateTime wrap = eraStart.AddSeconds(SECONDS_PER_ERA);
    if ((seconds & ERA_BIT) == 0 && deviceNow >= wrap.AddDays(-WRAP_MARGIN_DAYS)) seconds += SECONDS_PER_ERA;
    const auto milliseconds = static_cast<int64_t>(seconds * 1000 + (fraction * 1000 >> 32));
    const DateTime time = eraStart + TimeSpan{milliseconds * TimeSpan::TICKS_PER_MILLISECOND};
    if (time < Earliest()) return std::nullopt;
    return time;
}

bool NtpPacket::IsKissOfDeath(std::span<const uint8_t> answer) {
    return IsServerAnswer(answer) && answer[1] == KISS_STRATUM;
}
