/*
 * Runs the server program as a child, learns its address from the first line it prints, and stops
 * it with a signal. The constructor forks and then reads that line through a pipe under a
 * deadline; a failed start leaves the address empty instead of throwing. A `pid_` of 0 means that
 * there is no child to signal or wait for.
 */
#include "support/serverProcess.h"

#include <csignal>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/folders.h"

namespace fivefold::test {
namespace {

/// The first line that `fd` gives, read until `allowed` is over.
std::string firstLine(int fd, std::chrono::seconds allowed) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + allowed;
    char c = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd wait{fd, POLLIN, 0};
        // Short waits let the deadline be checked while the child is silent; an interrupted poll
        // simply tries again.
        if (poll(&wait, 1, 100) <= 0) continue;
        // Reading stops at a newline, at the end of the output or on an error, so a child that
        // exits early does not use up the deadline.
        if (read(fd, &c, 1) != 1 || c == '\n') break;
        line += c;
    }
    return line;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& state, const std::filesystem::path& data,
                             const std::filesystem::path& packages, const std::string& suffix,
                             std::chrono::seconds startAllowed) {
    const std::string program = (programFolder() / "fivefold-server").string();
    std::vector<std::string> args{program,      "--server-data",   state.string(), "--data",     data.string(),
                                  "--packages", packages.string(), "--listen",     "127.0.0.1:0"};
    // These pointers lead into `args`, which must stay unchanged until execve.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::string variable = "FIVEFOLD_REQUEST_SUFFIX=" + suffix;
    std::vector<char*> envp{variable.data(), nullptr};
    int output[2];
    // Both pipe ends close at execve, but the copy that dup2 makes on standard output stays open.
    if (pipe2(output, O_CLOEXEC) != 0) return;
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A parent that died before prctl took effect would send no signal, so the child checks
        // for that itself.
        if (getppid() != parent) _exit(EXIT_FAILURE);
        dup2(output[1], STDOUT_FILENO);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, it would never see the end of the output.
    close(output[1]);
    if (pid_ < 0) pid_ = 0;
    const std::string line = pid_ > 0 ? firstLine(output[0], startAllowed) : "";
    close(output[0]);
    // "fivefold-server: answering on http://127.0.0.1:PORT": the server listens once it says so.
    const std::string marker = "answering on ";
    const std::size_t at = line.find(marker);
    if (at == std::string::npos) return;
    url_ = line.substr(at + marker.size());
    const std::size_t colon = url_.rfind(':');
    port_ = colon == std::string::npos ? 0 : std::atoi(url_.c_str() + colon + 1);
    if (port_ <= 0) url_.clear();
}

ServerProcess::~ServerProcess() {
    if (pid_ <= 0) return;
    const int status = kill(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "fivefold-server did not stop cleanly";
}

int ServerProcess::kill(int signal) {
    if (pid_ <= 0) return 0;
    ::kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return status;
}

}  // namespace fivefold::test
