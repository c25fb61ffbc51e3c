#include "services/TimeServer.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using Datagram = std::array<uint8_t, 48>;

constexpr uint8_t MODE_BITS = 0x07;
constexpr uint8_t VERSION_BITS = 0x38;
constexpr uint8_t CLIENT_MODE = 3;
constexpr uint8_t SERVER_MODE = 4;
constexpr uint8_t LOCAL_CLOCK_STRATUM = 10;
constexpr size_t REFERENCE_TIME = 16, ORIGIN_TIME = 24, RECEIVE_TIME = 32, TRANSMIT_TIME = 40;

/// Seconds since 1900 above the binary point, and their fraction below.
uint64_t Timestamp(DateTime time) {
    const auto ticks = static_cast<uint64_t>((time - DateTime::FromDate(1900, 1, 1)).Ticks);
    constexpr uint64_t SECOND = TimeSpan::TICKS_PER_SECOND;
    // Rounded up, so that a client that cuts to milliseconds reads a whole one as it was.
    return (ticks / SECOND << 32) + ((ticks % SECOND << 32) + SECOND - 1) / SECOND;
}

Datagram AnswerTo(const Datagram& request, DateTime now) {
    Datagram answer{static_cast<uint8_t>((request[0] & VERSION_BITS) | SERVER_MODE), LOCAL_CLOCK_STRATUM};
    std::copy_n(&request[TRANSMIT_TIME], 8, &answer[ORIGIN_TIME]);
    for (size_t field : {REFERENCE_TIME, RECEIVE_TIME, TRANSMIT_TIME}) {
        for (size_t i = 0; i < 8; ++i) answer[field + i] = static_cast<uint8_t>(Timestamp(now) >> (56 - 8 * i));
    }
    return answer;
}

} // namespace

TimeServer::TimeServer(int wantedPort, std::function<DateTime()> utcNow) : utcNow(std::move(utcNow)) {
    port = socket.ListenOnLoopback(wantedPort).value_or(0);
    if (port == 0) throw std::runtime_error("Cannot listen on UDP port " + std::to_string(wantedPort));
    thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
}

void TimeServer::Serve(std::stop_token stop) {
    while (!stop.stop_requested()) {
        Datagram request{};
        if (socket.Receive(request, std::chrono::hours(1), stop) != request.size()) continue;
        if ((request[0] & MODE_BITS) == CLIENT_MODE) socket.Send(AnswerTo(request, utcNow()));
    }
}
