#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "server/connectionLimits.h"

namespace fivefold::server {

/// The HTTP handlers of httplib, answered from our own listening socket and workers, which hold every connection to
/// its limits. One request a connection.
class HttpListener : public httplib::Server {
public:
    explicit HttpListener(ConnectionLimits limits = {}) : limits_(limits) {}
    ~HttpListener() override;
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    /// Listens on `host`:`port` (0 takes a free port); the port, or 0 when it cannot listen there.
    int open(const std::string& host, int port);
    /// Starts the listening thread and the workers.
    void start();
    /// Answers the requests under way, closes the others and stops listening.
    void close();

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        int socket;
        Clock::time_point deadline;
    };

    void acceptLoop();
    void work();
    void serve(const Pending& connection);

    ConnectionLimits limits_;
    int listening_ = -1;
    std::thread acceptor_;
    std::vector<std::thread> workers_;
    std::mutex lock_;
    std::condition_variable ready_;
    std::deque<Pending> queue_;
    std::size_t held_ = 0;  ///< Queued and being served.
    bool closing_ = false;
};

}  // namespace fivefold::server
