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

    /// No true answer tells a time before it: the game did not exist yet. A clock that has lost its time tells one.
    static DateTime Earliest() { return DateTime::FromDate(2024, 1, 1); }

    /// The transmit time, to the millisecond. Nothing unless this is the answer of a server that knows the time, and
    /// the time is no earlier than `Earliest`. The device's clock only tells what seconds with a clear top bit mean,
    /// as nothing in the answer can: the time after the count wrapped in February 2036 once the device is there, and
    /// before, a time of 1900 from a server that has lost its own.
    static std::optional<DateTime> ReadAnswer(std::span<const uint8_t> answer, DateTime deviceNow);
    /// A server's refusal to tell the time, with a code such as "RATE" or "DENY" where its reference would be. It wants
    /// to be asked less or not at all.
    static bool IsKissOfDeath(std::span<const uint8_t> answer);
};
