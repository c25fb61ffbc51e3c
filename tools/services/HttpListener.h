#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

/// Serves HTTP on a loopback port for as long as it lives.
class HttpListener {
public:
    struct Request {
        bool IsPost = false;
        std::string Path;
        std::string Body;
    };
    /// Gives the answer's body, or nothing for "not found". Called on the listener's threads.
    using Handler = std::function<std::optional<std::string>(const Request&)>;

    static constexpr const char* HOST = "127.0.0.1";

    /// Port 0 takes a free one; throws when the port is taken.
    HttpListener(int wantedPort, Handler handler);
    ~HttpListener();

    int Port() const { return port; }

private:
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::jthread thread;
};
