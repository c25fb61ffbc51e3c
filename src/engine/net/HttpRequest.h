#pragma once

#include <cstddef>
#include <memory>
#include <string>

/// One HTTP exchange, which never blocks: ask `IsDone` once a frame. Destroying it abandons the exchange. Only http
/// and https addresses are followed, and time-outs run on the game's real-time clock. An answer whose body grows past
/// its `maxBytes` fails as soon as those bytes arrive, so that no server can fill the memory. Main thread only.
class HttpRequest {
public:
    // Both fail when the whole exchange takes longer than the time-out, however slowly its bytes come.
    static HttpRequest PostJson(const std::string& url, const std::string& body, double timeoutSeconds,
                                size_t maxBytes);
    /// Follows redirects.
    static HttpRequest Download(const std::string& url, double timeoutSeconds, size_t maxBytes);

    /// Blocks until the exchanges in flight are done, so that a simulated clock cannot outrun a server. One that
    /// outlasts this wait is not waited for again, and is left to its time-out.
    static void Settle();

    HttpRequest(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool IsDone();
    /// A failure in transport, or a status of 400 or above.
    bool Failed() const { return !Error().empty(); }
    const std::string& Error() const;
    const std::string& Body() const;

private:
    struct Transfer;

    explicit HttpRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> transfer;
};

/// Percent-encodes every byte of a query value but letters, digits and "-._~".
std::string EscapeQueryValue(std::string_view text);
