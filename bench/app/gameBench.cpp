// The whole game on the playtest driver, timed by the wall clock: how soon the logo shows, how long each frame of
// the menu and a stage battle takes, and how much memory a battle of five against five holds, after 10 rounds of menu
// and battle and after 100, and how long the tutorial takes through its playtest script.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "playtestDriver.h"
#include "support/folders.h"

namespace fivefold {
namespace {

using WallClock = std::chrono::steady_clock;

double millisSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

/// Resident memory of this process in megabytes.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// A game on fresh folders of its own, in English.
struct BenchGame {
    BenchGame() : driver(options(folders)) {}

    static PlaytestOptions options(const test::TempFolder& folders) {
        PlaytestOptions result;
        result.app.documents = folders.path() / "documents";
        result.app.serverData = folders.path() / "server";
        result.app.data = test::sourceFolder() / "data";
        return result;
    }

    /// Runs one command; a failure ends the benchmark, since its figures would mean nothing.
    void run(const std::string& line) {
        const std::string answer = driver.command(line);
        if (answer.find("\"ok\":true") != std::string::npos) return;
        // The screen as it was, to see where the script lost its way.
        const auto shot = std::filesystem::temp_directory_path() / "fivefold-bench-failed.png";
        driver.command("shot " + shot.string());
        throw std::runtime_error(line + ": " + answer + " (the screen: " + shot.string() + ")");
    }
    void script(const std::string& lines) {
        std::istringstream input(lines);
        for (std::string line; std::getline(input, line);) run(line);
    }
    bool inPage(const std::string& page) {
        return driver.command("until page:" + page + " 0").find("\"ok\":true") != std::string::npos;
    }

    test::TempFolder folders;
    PlaytestDriver driver;
};

const std::string firstStart = std::string(firstStartInEnglish) + "wait 1500";

constexpr const char* toBattle = R"(tap stagemenu/micon1.png
wait 1500
tap stagemenu/stage/b.png
wait 1500
tap stagemenu/stage/l.png
wait 1500
tap menu/fight.png
until page:InFight 8000)";

/// From the battle's start to the menu: the end page and any banners are tapped through.
void battleToMenu(BenchGame& game) {
    game.run("until endpage/title.png 120000");
    // The end page goes on a tap at a time; once it has gone, further taps find nothing, which is fine.
    for (int tap = 0; tap < 12 && !game.inPage("InMenu"); ++tap) {
        game.run("wait 1000");
        game.driver.command("tap endpage/bg.png");
    }
    // The page state turns to the menu's as the loading cover starts; the map comes after it.
    game.run("until page:InMenu 20000");
    game.run("until stagemenu/micon1.png 20000");
    game.run("wait 1500");
}

/// From the menu of a first start to the menu of a player with a team of five, past the tutorial.
void toVeteranMenu(BenchGame& game) {
    game.run(std::string("record ") + ROUNDS_RECORD);
    game.script(R"(until frontpage/start.png 8000
wait 1000
tap frontpage/bg.png
until page:InMenu 20000
wait 1500)");
}

// From the start of the game to the logo on screen: the catalogue, the bundled server and the first frames.
void logoAfterStart(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = WallClock::now();
        BenchGame game;
        game.run("until begin/logo.png 2000");
        state.SetIterationTime(millisSince(start) / 1000);
    }
}
BENCHMARK(logoAfterStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

/// The worst and the mean wall time of the frames of one part of the game.
struct FrameTimes {
    double worst = 0;
    double total = 0;
    int frames = 0;
    double worstShot = 0;
    double totalShot = 0;
    int shots = 0;
};

/// Runs one frame; every 30th is also drawn by the software renderer and written as a PNG (the driver draws only
/// for shots), which bounds the drawing from above.
void timedFrame(BenchGame& game, FrameTimes& times) {
    const auto start = WallClock::now();
    game.run("wait 16");
    const double took = millisSince(start);
    times.worst = std::max(times.worst, took);
    times.total += took;
    if (++times.frames % 30 != 0) return;
    const auto shotStart = WallClock::now();
    game.run("shot " + (game.folders.path() / "frame.png").string());
    const double shot = millisSince(shotStart);
    times.worstShot = std::max(times.worstShot, shot);
    times.totalShot += shot;
    ++times.shots;
}

void report(benchmark::State& state, const std::string& part, const FrameTimes& times) {
    state.counters[part + "WorstMs"] = times.worst;
    state.counters[part + "MeanMs"] = times.total / std::max(times.frames, 1);
    state.counters[part + "WorstShotMs"] = times.worstShot;
    state.counters[part + "MeanShotMs"] = times.totalShot / std::max(times.shots, 1);
}

// Every frame of the logo and front page, the menu after a first start, and a stage battle, one at a time, timed by
// the wall clock. The loading screens between them are not timed.
void menuAndBattleFrames(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game;
        game.run("until begin/logo.png 2000");
        FrameTimes front;
        FrameTimes menu;
        FrameTimes battle;
        for (int i = 0; i < 180; ++i) timedFrame(game, front);
        game.script(firstStart);
        for (int i = 0; i < 300; ++i) timedFrame(game, menu);
        toVeteranMenu(game);
        game.script(toBattle);
        game.run("until fightScene/me/hp1.png 8000");
        for (int i = 0; i < 60 * 60 && !game.inPage("InMenu"); ++i) timedFrame(game, battle);  // Up to a minute.
        report(state, "front", front);
        report(state, "menu", menu);
        report(state, "battle", battle);
    }
}
BENCHMARK(menuAndBattleFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

// Rounds of menu and stage battle with a team of five: resident memory during the fifth battle, after the tenth round
// and after the last, and how much the last has grown over the tenth.
void roundsOfBattle(benchmark::State& state) {
    const int rounds = int(state.range(0));
    for (auto _ : state) {
        BenchGame game;
        game.run("until begin/logo.png 2000");
        game.script(firstStart);
        toVeteranMenu(game);
        double inBattle = 0;
        double afterTen = 0;
        for (int round = 1; round <= rounds; ++round) {
            game.script(toBattle);
            if (round == 5) {
                game.run("wait 5000");
                inBattle = residentMegabytes();
            }
            battleToMenu(game);
            if (round == 10) afterTen = residentMegabytes();
        }
        const double last = residentMegabytes();
        state.counters["inBattleMB"] = inBattle;
        state.counters["after10MB"] = afterTen;
        state.counters["afterLastMB"] = last;
        state.counters["growthPercent"] = afterTen > 0 ? (last - afterTen) / afterTen * 100 : 0;
    }
}
BENCHMARK(roundsOfBattle)->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);

// The tutorial played through in English by the playthrough test, which taps only where the finger points, on
// fresh folders: the wall time of the whole test program, its start included.
void tutorialThroughPlaytest(benchmark::State& state) {
    const std::string command =
        std::string(PLAYTEST_TESTS) + " --gtest_filter=Languages/TutorialPlaythroughTest.*/2 > /dev/null";
    for (auto _ : state) {
        const auto start = WallClock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the tutorial's playthrough failed");
            return;
        }
        state.SetIterationTime(millisSince(start) / 1000);
    }
}
BENCHMARK(tutorialThroughPlaytest)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace fivefold
