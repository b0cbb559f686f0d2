#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <type_traits>

#include <httplib.h>

namespace fivefold::test {

/// An HTTP or HTTPS server on a free loopback port, serving on its own thread for the length of a test.
template <class Server = httplib::Server>
class LoopbackServer {
public:
    template <class... Arguments>
    explicit LoopbackServer(Arguments&&... arguments)
        : server(std::forward<Arguments>(arguments)...), port_(server.bind_to_any_port("127.0.0.1")) {
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const {
        const bool secure = !std::is_same_v<Server, httplib::Server>;
        return (secure ? "https" : "http") + std::string("://127.0.0.1:") + std::to_string(port_) + path;
    }

    Server server;

private:
    int port_;
    std::thread thread_;
};

}  // namespace fivefold::test
