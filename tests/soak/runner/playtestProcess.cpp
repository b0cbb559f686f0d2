/*
 * Runs a program with its standard input and output on two pipes and exchanges one line for one
 * line with it. The constructor spawns it, command sends a line and blocks until the answer line
 * or the end of the output, and kill or finish ends the process and reaps it. pid_ holds the
 * state: at -1 there is no child, and the other methods return without touching the descriptors.
 */
#include "playtestProcess.h"

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fivefold {

PlaytestProcess::PlaytestProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                 const std::filesystem::path& log) {
    // A game that ended by itself is told by its missing answer, not by a signal that would end the soak.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2], fromChild[2];
    // O_CLOEXEC keeps the original descriptors out of the child, while the copies that dup2 makes
    // stay open. A child that held the writing end of its own input would never see that input
    // end.
    if (::pipe2(toChild, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the game");
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        throw std::runtime_error("no pipe for the game");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    // Appends, so that a later start with the same log keeps the earlier lines.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into words, which must stay unchanged until the spawn has returned.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The child's two ends are closed on this side even when the spawn failed. With the writing
    // end of the output still open here, read would wait forever after the child's end instead of
    // returning 0.
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
    if (failed != 0) {
        // A failed spawn leaves the pid unspecified, so it is set back to mean no child.
        pid_ = -1;
        throw std::runtime_error("cannot start " + program.string());
    }
}

PlaytestProcess::~PlaytestProcess() {
    kill();
}

std::optional<std::string> PlaytestProcess::command(const std::string& line) {
    if (pid_ < 0) return std::nullopt;
    const std::string text = line + "\n";
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t written = ::write(input_, text.data() + at, text.size() - at);
        if (written < 0 && errno == EINTR) continue;
        // With SIGPIPE ignored, a child that has ended shows up here as a failed write. It is not
        // reaped yet; pid_ stays set until kill or finish.
        if (written <= 0) return std::nullopt;
        at += static_cast<std::size_t>(written);
    }
    for (;;) {
        // One read may bring part of a line or more than one. Whatever follows the first newline
        // stays in buffered_ for the next call.
        if (const auto end = buffered_.find('\n'); end != std::string::npos) {
            std::string answer = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return answer;
        }
        char chunk[65536];
        const ssize_t got = ::read(output_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        buffered_.append(chunk, static_cast<std::size_t>(got));
    }
}

void PlaytestProcess::kill() {
    if (pid_ < 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    // A signal may interrupt the wait; giving up then would leave the child unreaped.
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    ::close(input_);
    ::close(output_);
}

bool PlaytestProcess::finish() {
    if (pid_ < 0) return false;
    ::close(input_);
    // The input is closed before the wait because its end is the child's sign to stop; the other
    // way round, each would wait for the other. The output stays open until the child is gone, so
    // its last writes still find a reader.
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    ::close(output_);
    return WIFEXITED(status);
}

}  // namespace fivefold
