// soak: plays the game for hours of game time with seeded random moves and a failing server, and says what went
// wrong. Exits non-zero on any fault, or when a battle named by --reach was never entered.
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "soakRun.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays Fivefold at random for a long time"};
    fivefold::SoakOptions options;
    // The durations are read as minutes into these locals and converted after parsing; the other
    // options go straight into SoakOptions.
    double minutes = 60, sittingMinutes = 40, stuckMinutes = 5;
    std::vector<std::string> reach;
    app.add_option("--work", options.work, "Folder for the documents, the server's data and the faults")->required();
    app.add_option("--data", options.data, "The data folder")->required();
    // capture_default_str takes the value the variable holds at this moment for the help text, so
    // defaults have to be set before their option is added.
    app.add_option("--seed", options.seed, "Seed of the moves and of the server's faults")->capture_default_str();
    app.add_option("--minutes", minutes, "Game time to play")->capture_default_str();
    app.add_option("--sitting-minutes", sittingMinutes, "Longest play between two starts")->capture_default_str();
    app.add_option("--stuck-minutes", stuckMinutes, "Time on one screen that is a fault")->capture_default_str();
    app.add_option("--faults", options.faultShare, "Share of the server's calls that go wrong")->capture_default_str();
    app.add_option("--playtest", options.playtest, "The playtest program, to run the game in a process of its own");
    app.add_option("--kills", options.killShare, "Share of the sittings that end by SIGKILL (wants --playtest)")
        ->capture_default_str();
    // A vector option, so several names can be given in one run.
    app.add_option("--reach", reach, "Battle page states that must be entered (InFight, InBoss, InPvp)");
    // Returns from main by itself on --help or on bad arguments, so nothing below runs with
    // half-read options.
    CLI11_PARSE(app, argc, argv);
    // One minute is 60000 milliseconds, so 0.5 becomes 30000.
    const auto toMillis = [](double value) { return fivefold::Millis(value * 60000); };
    options.gameTime = toMillis(minutes);
    options.sittingTime = toMillis(sittingMinutes);
    options.stuckTime = toMillis(stuckMinutes);

    // A steady clock, because the system's time may be set while a long run is going on.
    const auto began = std::chrono::steady_clock::now();
    const fivefold::SoakReport report = fivefold::runSoak(options, std::cout);
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const auto& http = report.httpFaults;
    // The counts are in milliseconds and 3.6e6 of them make an hour, so 5400000 prints as 1.50 h.
    fmt::print("played {:.2f} h of game time (and {:.2f} h suspended) in {:.0f} s, {} sittings\n",
               report.played.count() / 3.6e6, report.suspended.count() / 3.6e6, real, report.sittings);
    fmt::print("{} commands, {} touches, {} scripted ways, boxes made larger {} times\n", report.commands,
               report.touches, report.scriptedWays, report.roomGiven);
    fmt::print("{} sittings killed, {} next starts checked against what the kill left\n", report.kills,
               report.killsChecked);
    fmt::print(
        "server calls {}: {} refused, {} HTTP errors, {} truncated, {} garbage; downloads {} failed, {} "
        "damaged\n",
        http.calls, http.refused, http.httpError, http.truncated, http.garbage, http.downloadFailed,
        http.downloadDamaged);
    // Starts from the run's own faults, and the loop over reach can only turn it to false. A
    // battle never entered is not added to the faults, so the last line may say 0 faults while the
    // program still exits with failure.
    bool sound = report.faults.empty();
    for (const auto& [page, times] : report.battles) fmt::print("entered {} {} times\n", page, times);
    // The key is the line and the value the count, printed the other way round.
    for (const auto& [line, times] : report.wayStops) fmt::print("scripted ways stopped {} times at {}\n", times, line);
    for (const auto& [scene, time] : report.scenes) {
        // Time without a scene name is left out, so the minutes printed here need not add up to
        // the time played.
        if (!scene.empty()) fmt::print("{:.1f} min in {}\n", time.count() / 60000, scene);
    }
    for (const std::string& page : reach) {
        // Names are compared exactly, so one with a different spelling counts as never entered.
        if (!report.battles.contains(page)) {
            fmt::print("never entered {}\n", page);
            sound = false;
        }
    }
    for (const std::string& fault : report.faults) fmt::print("fault: {}\n", fault);
    fmt::print("{} faults\n", report.faults.size());
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
