#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "faultyHttp.h"

namespace fivefold {

struct SoakOptions {
    std::filesystem::path work;  ///< documents/, server/ and faults/ go below it.
    std::filesystem::path data;  ///< The data folder.
    std::uint64_t seed = 1;
    Millis gameTime{std::chrono::hours(1)};        ///< Of frames played; suspensions come on top.
    Millis sittingTime{std::chrono::minutes(40)};  ///< Longest play before the game is closed and started again.
    Millis stuckTime{std::chrono::minutes(5)};     ///< Of the same screen, touched all along, before it is a fault.
    double faultShare = 0.05;                      ///< Of the server's calls that go wrong.
    /// The playtest program: with it, `killShare` of the sittings run the game as a process of its own and end it
    /// with SIGKILL at a random moment, often just after a battle; the record the kill left must read, and the
    /// next start of that device must keep all the progress it held.
    std::filesystem::path playtest;
    double killShare = 0;
};

struct SoakReport {
    Millis played{};     ///< Game time of frames.
    Millis suspended{};  ///< Wall-clock time the game spent suspended.
    long long commands = 0, touches = 0, scriptedWays = 0;
    int sittings = 0;
    int roomGiven = 0;                     ///< Times the boxes were made larger to let launches go on.
    int kills = 0;                         ///< Sittings ended by SIGKILL.
    int killsChecked = 0;                  ///< Next starts whose record was compared with the one a kill left.
    std::map<std::string, int> battles;    ///< Battle page state, and how often the game entered it.
    std::map<std::string, int> wayStops;   ///< The command at which scripted ways stopped, and how often.
    std::map<std::string, Millis> scenes;  ///< Game time spent in each scene (and overlay).
    HttpFaultCount httpFaults;             ///< Summed over the sittings.
    /// Crashes end the program under the sanitizers; these are the rest: missing files, screens without a way
    /// on, games that would not start, and records that are not sound.
    std::vector<std::string> faults;
};

/// Plays the game with seeded random moves, starting it again now and then on the same folders, until
/// `gameTime` is played; writes a line a sitting to `log`, and each fault with its last commands to
/// work/faults/.
SoakReport runSoak(const SoakOptions& options, std::ostream& log);

}  // namespace fivefold
