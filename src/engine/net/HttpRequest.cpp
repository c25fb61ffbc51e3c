/*
 * Runs HTTP exchanges side by side on one curl multi handle that they share. `PostJson` and
 * `Download` set the options of a new `Transfer` before the `HttpRequest` constructor starts it,
 * which enters it in the multi handle and in `InFlight` together. Transfers progress only while
 * `IsDone` or `Settle` runs, and either advances every exchange in flight. Each ends in `Finish`,
 * which takes it out of both again and leaves an empty error for success.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Time.h"
#include "engine/net/Reachability.h"

namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long FIRST_ERROR_STATUS = 400;
constexpr std::chrono::seconds SETTLE_PATIENCE{3};
constexpr int SETTLE_POLL_MS = 20;

// The comma sets the library up before the first handle is made, and the static does both just
// once.
CURLM* Multi() {
    static CURLM* multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    return multi;
}

bool NamesLoopback(const std::string& url) {
    CURLU* parts = curl_url();
    char* host = nullptr;
    const bool loopback = curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                          curl_url_get(parts, CURLUPART_HOST, &host, 0) == CURLUE_OK && Reachability::IsLoopback(host);
    curl_free(host);
    curl_url_cleanup(parts);
    return loopback;
}

} // namespace

struct HttpRequest::Transfer {
    // Not owners: `Finish`, which the destructor calls too, removes the pointer before the
    // transfer dies. Moving an `HttpRequest` leaves its transfer where it is.
    static inline std::vector<Transfer*> InFlight;

    Transfer(const std::string& url, double timeout, size_t maxBytes)
        : MaxBytes(maxBytes), Deadline(Time::Real() + timeout) {
        // Must precede `curl_easy_init`, since the first call sets the library up.
        Multi();
        Easy = curl_easy_init();
        curl_easy_setopt(Easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(Easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(Easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
        // Exchanges are minutes apart, so a kept connection would only go stale.
        curl_easy_setopt(Easy, CURLOPT_FORBID_REUSE, 1L);
        // Otherwise abandoning an exchange waits for its name lookup.
        curl_easy_setopt(Easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(Easy, CURLOPT_WRITEDATA, this);
        // Refuses an announced length before its first byte; `Receive` catches the bodies that announce none.
        curl_easy_setopt(Easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
        // An empty proxy, unlike none, also overrides one named in the environment.
        if (NamesLoopback(url)) curl_easy_setopt(Easy, CURLOPT_PROXY, "");
    }

    ~Transfer() {
        // Takes the handle off the multi handle before it is freed. The headers go last, because
        // curl uses the list without copying it.
        Finish("");
        curl_easy_cleanup(Easy);
        curl_slist_free_all(Headers);
    }

    static size_t Receive(char* data, size_t, size_t size, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // The body never exceeds `MaxBytes`, so the subtraction cannot wrap. With a limit of 100
        // and 90 bytes held, 10 more are taken and 11 are refused.
        if (size > transfer.MaxBytes - transfer.Body.size()) {
            transfer.Refusal = fmt::format("The answer is larger than {} bytes", transfer.MaxBytes);
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.Body.append(data, size);
        return size;
    }

    static void AdvanceAll() {
        int count = 0;
        curl_multi_perform(Multi(), &count);
        // `Complete` takes the handle off, which invalidates the message, so the result is passed
        // by value. The search finds its transfer because `InFlight` and the multi handle hold the
        // same ones.
        while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            (*std::ranges::find(InFlight, message->easy_handle, &Transfer::Easy))->Complete(message->data.result);
        }
    }

    void Start() {
        if (Reachability::IsDisconnected()) return Finish("No network connection");
        curl_multi_add_handle(Multi(), Easy);
        InFlight.push_back(this);
    }

    // A refusal comes first, as curl would report it only as a failed write. Curl counts a 404 as
    // a success, so the status is checked last.
    void Complete(CURLcode result) {
        if (!Refusal.empty()) return Finish(std::move(Refusal));
        if (result != CURLE_OK) return Finish(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &status);
        Finish(status >= FIRST_ERROR_STATUS ? fmt::format("HTTP status {}", status) : "");
    }

    // May be called again: only the call that finds the transfer in `InFlight` removes its handle.
    void Finish(std::string error) {
        if (std::erase(InFlight, this)) curl_multi_remove_handle(Multi(), Easy);
        Error = std::move(error);
        Done = true;
    }

    const size_t MaxBytes;
    const double Deadline;
    CURL* Easy = nullptr;
    curl_slist* Headers = nullptr;
    std::string Body;
    std::string Refusal;
    std::string Error;
    bool Done = false;
    // Set once `Settle` has given up on it, so that later calls do not wait for it.
    bool Stalled = false;
};

HttpRequest::HttpRequest(std::unique_ptr<Transfer> transfer) : transfer(std::move(transfer)) {
    this->transfer->Start();
}

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::PostJson(const std::string& url, const std::string& body, double timeoutSeconds,
                                  size_t maxBytes) {
    auto transfer = std::make_unique<Transfer>(url, timeoutSeconds, maxBytes);
    transfer->Headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(transfer->Easy, CURLOPT_HTTPHEADER, transfer->Headers);
    // The size must be set before the copy, which otherwise ends at the first zero byte. Copying
    // lets `body` go once this returns.
    curl_easy_setopt(transfer->Easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(transfer->Easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    return HttpRequest(std::move(transfer));
}

HttpRequest HttpRequest::Download(const std::string& url, double timeoutSeconds, size_t maxBytes) {
    auto transfer = std::make_unique<Transfer>(url, timeoutSeconds, maxBytes);
    curl_easy_setopt(transfer->Easy, CURLOPT_FOLLOWLOCATION, 1L);
    return HttpRequest(std::move(transfer));
}

void HttpRequest::Settle() {
    // True of an empty list as well, so with nothing in flight there is no wait.
    const auto isAwaited = [] { return !std::ranges::all_of(Transfer::InFlight, &Transfer::Stalled); };
    if (!isAwaited()) return;
    // Measured on the steady clock, as the game's clock may be simulated and not advance during
    // this loop.
    const auto giveUpAt = std::chrono::steady_clock::now() + SETTLE_PATIENCE;
    Transfer::AdvanceAll();
    while (isAwaited() && std::chrono::steady_clock::now() < giveUpAt) {
        curl_multi_poll(Multi(), nullptr, 0, SETTLE_POLL_MS, nullptr);
        Transfer::AdvanceAll();
    }
    for (Transfer* transfer : Transfer::InFlight) transfer->Stalled = true;
}

bool HttpRequest::IsDone() {
    // Advancing before the deadline is checked lets an answer that is already here win over the
    // time-out.
    if (!transfer->Done) Transfer::AdvanceAll();
    if (!transfer->Done && Time::Real() >= transfer->Deadline) transfer->Finish("Request timeout");
    return transfer->Done;
}

const std::string& HttpRequest::Error() const {
    return transfer->Error;
}

const std::string& HttpRequest::Body() const {
    return transfer->Body;
}

std::string EscapeQueryValue(std::string_view text) {
    // Curl takes a length of 0 to mean text that ends in a zero byte, which a view need not have.
    if (text.empty()) return {};
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}
