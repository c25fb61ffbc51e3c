#pragma once

#include <memory>
#include <string>

/// One HTTP exchange, which never blocks: ask `IsDone` once a frame. Destroying it abandons the exchange. Only http
/// and https addresses are followed, and time-outs run on the game's real-time clock. Main thread only.
class HttpRequest {
public:
    /// Fails when the whole exchange takes longer than the time-out.
    static HttpRequest PostJson(const std::string& url, const std::string& body, double timeoutSeconds);
    /// Takes as long as it needs, but fails when no data comes for `silenceSeconds`.
    static HttpRequest Download(const std::string& url, double silenceSeconds);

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
