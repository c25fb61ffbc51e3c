#pragma once

#include <functional>
#include <thread>

#include "engine/core/DateTime.h"
#include "engine/net/UdpSocket.h"

/// Answers NTP requests on loopback for as long as it lives.
class TimeServer {
public:
    /// Port 0 takes a free one; throws when the port is taken. `utcNow` is called on the server's thread.
    TimeServer(int wantedPort, std::function<DateTime()> utcNow);

    int Port() const { return port; }

private:
    void Serve(std::stop_token stop);

    const std::function<DateTime()> utcNow;
    UdpSocket socket;
    int port = 0;
    std::jthread thread;
};
