#pragma once

#include <string_view>

/// Whether the device has a network. It says nothing of whether a server will answer.
class Reachability {
public:
    /// Cheap enough to ask every frame. Main thread only.
    static bool IsReachable();
    /// For servers on this machine, which need no network card.
    static void AcceptLoopback(bool accept);

    /// Flight mode: nothing is reachable and every new exchange fails.
    static void SetDisconnected(bool disconnected);
    /// Any thread may ask.
    static bool IsDisconnected();

    static bool IsLoopback(std::string_view host);
};
