#pragma once

// Debian ships cpp-httplib as a compiled library built with these; the declarations must match it.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

// An HTTP server on 127.0.0.1 and a free port, serving on its own thread for one test. Routes are set
// on server() before Start.
class WebTestServer {
public:
    WebTestServer() = default;
    ~WebTestServer() {
        if (!_thread.joinable()) return;
        _server.stop();
        _thread.join();
    }
    WebTestServer(const WebTestServer&) = delete;
    WebTestServer& operator=(const WebTestServer&) = delete;

    httplib::Server& server() { return _server; }

    void Start() {
        // Small answers go out at once instead of waiting for the client's delayed ACK.
        _server.set_tcp_nodelay(true);
        // Each kept-alive connection holds a worker, so give every request in flight its own.
        _server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("test server: cannot bind 127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // stop() before the accept loop runs would leave the thread serving forever.
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    int port() const { return _port; }
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
    }

private:
    static constexpr int kWorkers = 32;
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};
