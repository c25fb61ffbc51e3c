/*
 * Sends and receives datagrams, with an event descriptor beside the socket so that a stop request
 * can end a wait. `peer` ties the calls together: `Connect` fills it, each datagram received
 * overwrites it with its sender, and `Send` addresses it. A listening socket therefore has to
 * receive before it can answer.
 */
#include "engine/net/UdpSocket.h"

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "engine/net/Reachability.h"

namespace {

sockaddr* Generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

} // namespace

UdpSocket::UdpSocket()
    : descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)), interruption(eventfd(0, EFD_CLOEXEC)) {}

UdpSocket::~UdpSocket() {
    if (descriptor >= 0) close(descriptor);
    if (interruption >= 0) close(interruption);
}

bool UdpSocket::Connect(const std::string& host, int port) {
    if (Reachability::IsDisconnected()) return false;
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return false;
    // Only the first address found is used. Asking for `AF_INET` alone ensures that it has the
    // size of `peer`.
    std::memcpy(&peer, found->ai_addr, sizeof peer);
    freeaddrinfo(found);
    return connect(descriptor, Generic(peer), sizeof peer) == 0;
}

std::optional<int> UdpSocket::ListenOnLoopback(int port) {
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(descriptor, Generic(address), size) != 0) return std::nullopt;
    // Reads the address back, since with port 0 the system picks the port during `bind`.
    if (getsockname(descriptor, Generic(address), &size) != 0) return std::nullopt;
    return ntohs(address.sin_port);
}

bool UdpSocket::Send(std::span<const uint8_t> datagram) {
    return sendto(descriptor, datagram.data(), datagram.size(), 0, Generic(peer), sizeof peer) >= 0;
}

std::optional<size_t> UdpSocket::Receive(std::span<uint8_t> buffer, std::chrono::milliseconds timeout,
                                         std::stop_token stop) {
    // Runs at once if the stop was already requested, so the poll below does not sleep through it.
    const std::stop_callback interrupt(stop, [this] { eventfd_write(interruption, 1); });
    pollfd waits[] = {{descriptor, POLLIN}, {interruption, POLLIN}};
    // A stop wins even when a datagram is waiting.
    if (poll(waits, std::size(waits), static_cast<int>(timeout.count())) <= 0 || stop.stop_requested()) {
        return std::nullopt;
    }
    socklen_t size = sizeof peer;
    // Does not wait, because a poll can report a datagram that is then dropped. One longer than
    // the buffer is cut to fit, and the rest is lost.
    const ssize_t received = recvfrom(descriptor, buffer.data(), buffer.size(), MSG_DONTWAIT, Generic(peer), &size);
    if (received < 0) return std::nullopt;
    return static_cast<size_t>(received);
}
