#include "services/HttpListener.h"

#include <httplib.h>

namespace {

constexpr size_t WORKER_THREADS = 2;
constexpr size_t MAX_REQUEST_BYTES = 64 << 10;
constexpr int NOT_FOUND = 404;

} // namespace

HttpListener::HttpListener(int wantedPort, Handler handler) : server(std::make_unique<httplib::Server>()) {
    const auto serve = [handler](const httplib::Request& request, httplib::Response& response) {
        const bool isPost = request.method == "POST";
        if (const std::optional<std::string> body = handler({isPost, request.path, request.body})) {
            response.set_content(*body, isPost ? "application/json" : "application/octet-stream");
        } else {
            response.status = NOT_FOUND;
        }
    };
    server->Get(".*", serve).Post(".*", serve);
    server->new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    server->set_payload_max_length(MAX_REQUEST_BYTES).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // The library's default would let a second server share the port unnoticed.
    server->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    port = wantedPort == 0 ? server->bind_to_any_port(HOST) : server->bind_to_port(HOST, wantedPort) ? wantedPort : 0;
    if (port <= 0) throw std::runtime_error("Cannot listen on TCP port " + std::to_string(wantedPort));
    thread = std::jthread([this] { server->listen_after_bind(); });
    // A server that is not yet running would ignore `stop`.
    while (!server->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    server->stop();
}
