#include "services/time/NtpPacket.h"

namespace {

constexpr int SERVER_MODE = 4;
constexpr int UNSYNCHRONISED_LEAP = 3;
constexpr int MAX_STRATUM = 15;
constexpr size_t TRANSMIT_TIME_OFFSET = 40;

uint64_t BigEndianWord(std::span<const uint8_t> bytes, size_t at) {
    uint64_t word = 0;
    for (uint8_t byte : bytes.subspan(at, 4)) word = word << 8 | byte;
    return word;
}

} // namespace

std::optional<DateTime> NtpPacket::ReadAnswer(std::span<const uint8_t> answer) {
    if (answer.size() < REQUEST.size()) return std::nullopt;
    const int leap = answer[0] >> 6;
    const int mode = answer[0] & 7;
    const int stratum = answer[1];
    if (mode != SERVER_MODE || leap == UNSYNCHRONISED_LEAP || stratum < 1 || stratum > MAX_STRATUM) return std::nullopt;

    const uint64_t seconds = BigEndianWord(answer, TRANSMIT_TIME_OFFSET);
    const uint64_t fraction = BigEndianWord(answer, TRANSMIT_TIME_OFFSET + 4);
    if (seconds == 0 && fraction == 0) return std::nullopt;
    const auto milliseconds = static_cast<int64_t>(seconds * 1000 + (fraction * 1000 >> 32));
    return DateTime::FromDate(1900, 1, 1) + TimeSpan{milliseconds * TimeSpan::TICKS_PER_MILLISECOND};
}
