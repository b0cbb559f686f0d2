#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include <sys/types.h>

namespace fivefold::test {

/// The built fivefold-server as a child process on a loopback port of its own choosing: the port comes from the
/// program's first line, so no other process can take it between a probe and the start. The child goes with the
/// test, also when the test dies half way; whatever still runs is stopped by SIGTERM, and must end cleanly.
class ServerProcess {
public:
    /// `suffix` is the request suffix that the server and its callers share.
    ServerProcess(const std::filesystem::path& state, const std::filesystem::path& data,
                  const std::filesystem::path& packages, const std::string& suffix,
                  std::chrono::seconds startAllowed = std::chrono::seconds(30));
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// "http://127.0.0.1:PORT", or empty when the program did not start.
    const std::string& url() const { return url_; }
    /// 0 when the program did not start.
    int port() const { return port_; }
    /// Sends `signal` and waits for the end; the wait status.
    int kill(int signal);

private:
    pid_t pid_ = 0;
    std::string url_;
    int port_ = 0;
};

}  // namespace fivefold::test
