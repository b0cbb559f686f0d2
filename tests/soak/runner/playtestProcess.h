#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace fivefold {

/// The playtest program as a process of its own, driven through its standard input and output, so that it can be
/// killed at any moment, as a player's system may kill the game, its bundled server with it.
class PlaytestProcess {
public:
    /// Throws when the program cannot be started.
    PlaytestProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    const std::filesystem::path& log);
    ~PlaytestProcess();
    PlaytestProcess(const PlaytestProcess&) = delete;
    PlaytestProcess& operator=(const PlaytestProcess&) = delete;

    /// The JSON answer of one command line; nothing once the program has ended.
    std::optional<std::string> command(const std::string& line);
    /// Ends the program with SIGKILL and waits for it.
    void kill();
    /// Lets the program end as at the end of its input, and waits for it; whether it ended well.
    bool finish();

private:
    pid_t pid_ = -1;
    int input_ = -1, output_ = -1;
    std::string buffered_;
};

}  // namespace fivefold
