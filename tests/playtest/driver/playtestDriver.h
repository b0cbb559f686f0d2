#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/appOptions.h"
#include "faultyHttp.h"

namespace fivefold {

struct PlaytestOptions {
    AppOptions app;
    std::uint64_t seed = 1;
    std::int64_t now = 1767225600;  ///< Unix time at the start: 2026-01-01.
    int width = 576;                ///< Of the pictures `shot` writes, in pixels.
    int height = 1024;
    HttpFaults faults;  ///< None by default.
};

/// A first start on empty folders, in English: from the front page to the menu of a new player named Aria.
inline constexpr const char* firstStartInEnglish = R"(until frontpage/start.png 8000
wait 1000
tap frontpage/bg.png
until language/3.png 5000
tap language/3.png
until update/check.png shown 5000
tap button/sure.png
until frontpage/name.png 60000
tap button/sure.png
type Aria
tap button/sure.png
until page:InMenu 10000
)";

struct PlaytestGame;

/// The real game with no window, on a virtual clock, driven by one command a line; each command is answered
/// with one JSON line.
class PlaytestDriver {
public:
    /// Throws when the game cannot start (no catalogue, no server).
    explicit PlaytestDriver(const PlaytestOptions& options);
    ~PlaytestDriver();
    PlaytestDriver(const PlaytestDriver&) = delete;
    PlaytestDriver& operator=(const PlaytestDriver&) = delete;

    /// The JSON answer of one command line; a "#" that begins a word starts a comment.
    std::string command(const std::string& fullLine);
    /// Runs every line of `input` until "quit" or its end; answers whether every command went well.
    bool run(std::istream& input, std::ostream& output);
    bool quitted() const { return quitted_; }
    /// What the fault layer over the server's calls has spoiled so far.
    const HttpFaultCount& httpFaults() const;

private:
    std::unique_ptr<PlaytestGame> game_;
    bool quitted_ = false;
};

}  // namespace fivefold
