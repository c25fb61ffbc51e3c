/*
 * Answers whether a network is there from two switches and the system's list of interfaces. Flight
 * mode overrides everything, accepted loopback comes next, and only then are the interfaces asked,
 * with the answer kept for two seconds.
 */
#include "engine/net/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <string>

#include "engine/core/Time.h"

namespace {

constexpr double RECHECK_SECONDS = 2;

// Atomic because worker threads read it too, as when `UdpSocket` connects.
std::atomic<bool> flightMode = false;
bool loopbackSuffices = false;

bool HasConnectedInterface() {
    ifaddrs* interfaces = nullptr;
    // When the system will not tell, a request finds out.
    if (getifaddrs(&interfaces) != 0) return true;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An interface may be listed without an address, hence the null check.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

} // namespace

bool Reachability::IsReachable() {
    if (flightMode) return false;
    if (loopbackSuffices) return true;
    static bool connected = false;
    // Starting at 0 makes the first call look at once; after a look at 10.0 the next comes at
    // 12.0.
    static double recheckAt = 0;
    if (Time::Real() >= recheckAt) {
        connected = HasConnectedInterface();
        recheckAt = Time::Real() + RECHECK_SECONDS;
    }
    return connected;
}

void Reachability::AcceptLoopback(bool accept) {
    loopbackSuffices = accept;
}

void Reachability::SetDisconnected(bool disconnected) {
    flightMode = disconnected;
}

bool Reachability::IsDisconnected() {
    return flightMode;
}

bool Reachability::IsLoopback(std::string_view host) {
    in_addr address{};
    // Copied because `inet_pton` needs a terminating zero. Text that is no IPv4 address is
    // compared by name.
    if (inet_pton(AF_INET, std::string(host).c_str(), &address) != 1) return host == "localhost";
    // The top byte decides, so all of 127.x.x.x counts: 0x7F000001 shifted by 24 bits is 127.
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}
