#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/DateTime.h"

/// The little of NTP that telling the time takes.
struct NtpPacket {
    using Datagram = std::array<uint8_t, 48>;

    /// Version 3, client mode.
    static constexpr Datagram REQUEST = {0x1B};

    /// The transmit time, to the millisecond. Nothing unless this is the answer of a server that knows the time.
    static std::optional<DateTime> ReadAnswer(std::span<const uint8_t> answer);
};
