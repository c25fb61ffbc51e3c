#pragma once

#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

/// An IPv4 datagram socket. Its calls block, so it belongs on a worker thread. Every failure is a false or an empty
/// result.
class UdpSocket {
public:
    UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    /// Looks the host up; from then on only its datagrams are received.
    bool Connect(const std::string& host, int port);
    /// Port 0 takes a free one. Returns the port taken.
    std::optional<int> ListenOnLoopback(int port);

    /// Sends to the connected host, or else to whoever sent the last datagram.
    bool Send(std::span<const uint8_t> datagram);
    /// The number of bytes put into the buffer; nothing after the time-out, or as soon as a stop is requested.
    std::optional<size_t> Receive(std::span<uint8_t> buffer, std::chrono::milliseconds timeout, std::stop_token stop);

private:
    int descriptor;
    int interruption;
    sockaddr_in peer{};
};
