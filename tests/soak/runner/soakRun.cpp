#include "soakRun.h"

#include <array>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "gameFunction/datahandle/shellRecords.h"
#include "gameFunction/player/playerJson.h"
#include "platform/core/diskFileStore.h"
#include "playtestDriver.h"
#include "playtestProcess.h"
#include "recordCheck.h"
#include "soakMoves.h"

namespace fivefold {

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr Millis frameTime{1000.0 / 60};
constexpr std::size_t historyLength = 60;
/// Without a single picture, a screen is stuck far sooner than one that only ignores touches.
constexpr Millis blankTime{std::chrono::seconds(60)};
/// A kill sitting is ended this soon after a battle is left, at random, half of the times: the moment when the
/// battle's rewards are saved but may not yet be uploaded.
constexpr Millis afterBattle{1500};

bool leavingBattle(const std::string& page) {
    return page == "fightToMenu" || page == "bossToMenu" || page == "pvpToMenu";
}

std::optional<Player> recordIn(const fs::path& documents) {
    std::ifstream file(documents / "player.json", std::ios::binary);
    if (!file) return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    return readPlayer(text, FieldRepair::fieldByField);
}

/// Game time that a command took, from its line and its answer.
Millis timeOf(const std::string& line, const Json& answer) {
    double value = 0;
    if (line.starts_with("wait ") && std::sscanf(line.c_str() + 5, "%lf", &value) == 1) return Millis(value);
    if (line.starts_with("until ")) return Millis(answer.value("ms", 0.0));
    if (line.starts_with("tap ")) return 2 * frameTime;
    return frameTime;
}

/// What one screen is: page, scene, overlay and the pictures it shows.
std::string screenOf(const Json& seen) {
    std::set<std::string> files;
    for (const Json& picture : seen["pictures"]) files.insert(picture.value("file", ""));
    std::string text = seen.value("page", "") + "|" + seen.value("scene", "") + "|" + seen.value("overlay", "");
    for (const std::string& file : files) text += " " + file;
    return text;
}

void addCounts(HttpFaultCount& sum, const HttpFaultCount& more) {
    sum.calls += more.calls;
    sum.refused += more.refused;
    sum.httpError += more.httpError;
    sum.truncated += more.truncated;
    sum.garbage += more.garbage;
    sum.downloadFailed += more.downloadFailed;
    sum.downloadDamaged += more.downloadDamaged;
}

class Soak {
public:
    Soak(const SoakOptions& options, std::ostream& log)
        : options_(options), log_(log), moves_(options.seed), random_(options.seed + 1) {}

    SoakReport run() {
        // Each soak starts on a new device and a new server.
        for (const char* folder : {"documents", "documents2", "server", "faults"})
            fs::remove_all(options_.work / folder);
        fs::create_directories(options_.work / "faults");
        while (report_.played < options_.gameTime) {
            if (!startGame()) break;
            playSitting();
            endGame();
        }
        return report_;
    }

private:
    PlaytestOptions gameOptions() const {
        PlaytestOptions game;
        // Two devices take turns on the one server, so that each finds the other's team as a PvP opponent.
        game.app.documents = documents();
        game.app.serverData = options_.work / "server";
        game.app.data = options_.data;
        game.seed = options_.seed + std::uint64_t(report_.sittings);
        // The wall clock goes on from where the last sitting left it.
        game.now =
            1767225600 + std::chrono::duration_cast<std::chrono::seconds>(report_.played + report_.suspended).count();
        // A download comes once a device, or once the package is gone: half of them go wrong.
        game.faults = {options_.faultShare, options_.seed * 7919 + std::uint64_t(report_.sittings), 0.5};
        return game;
    }

    fs::path documents() const { return options_.work / (device_ == 0 ? "documents" : "documents2"); }

    bool startGame() {
        device_ = report_.sittings % 2;
        // The share of sittings, spread evenly, so that a short soak kills as often as a long one.
        const auto kills = [this](int sittings) { return static_cast<int>(sittings * options_.killShare); };
        killing_ = !options_.playtest.empty() && kills(report_.sittings + 1) > kills(report_.sittings);
        try {
            if (killing_) {
                const PlaytestOptions game = gameOptions();
                process_ = std::make_unique<PlaytestProcess>(
                    options_.playtest,
                    std::vector<std::string>{"--documents", game.app.documents.string(), "--server-data",
                                             game.app.serverData.string(), "--data", game.app.data.string(), "--seed",
                                             std::to_string(game.seed), "--now", std::to_string(game.now)},
                    options_.work / "playtest.log");
                killAt_ = report_.played + Millis(std::uniform_real_distribution<double>(
                                               0, static_cast<double>(options_.sittingTime.count()))(random_));
            } else {
                driver_ = std::make_unique<PlaytestDriver>(gameOptions());
            }
        } catch (const std::exception& error) {
            fault(fmt::format("the game did not start: {}", error.what()));
            return false;
        }
        ++report_.sittings;
        sittingStart_ = report_.played;
        screen_.clear();
        return true;
    }

    /// The answer of one command, from whichever game plays; a game that ended by itself answers as failed.
    Json game(const std::string& line) {
        if (driver_) return Json::parse(driver_->command(line));
        const auto answer = process_->command(line);
        if (!answer) {
            if (!ended_) fault("the game ended by itself at \"" + line + "\"");
            ended_ = true;
            return Json{{"ok", false}, {"error", "the game ended"}};
        }
        return Json::parse(*answer);
    }

    void playSitting() {
        ended_ = false;
        while (report_.played < options_.gameTime && report_.played - sittingStart_ < options_.sittingTime) {
            if (killing_ && report_.played >= killAt_) return;
            const Json seen = game("look");
            if (ended_ || !watch(seen)) return;
            const SoakMoves::Move move = moves_.next(seen);
            report_.scriptedWays += move.scripted;
            for (const std::string& line : move.lines) {
                if (!send(line) && move.scripted) {
                    ++report_.wayStops[line];
                    if (line == move.lines.back()) makeRoom();
                    break;
                }
            }
        }
    }

    /// Counts the battles entered and finds missing files and stuck screens; false when the sitting must end.
    bool watch(const Json& seen) {
        const std::string page = seen.value("page", "");
        if (inBattle(page) && page != page_) {
            ++report_.battles[page];
            blockedLaunches_ = 0;
        }
        if (killing_ && leavingBattle(page) && !leavingBattle(page_) && std::bernoulli_distribution(0.5)(random_)) {
            killAt_ = std::min(killAt_, report_.played + Millis(std::uniform_real_distribution<double>(
                                                             0, static_cast<double>(afterBattle.count()))(random_)));
        }
        if (killedRecord_[device_] && page == "InMenu") compareWithKilled();
        std::string scene = seen.value("scene", "");
        if (const std::string overlay = seen.value("overlay", ""); !overlay.empty()) scene += "+" + overlay;
        report_.scenes[scene_] += report_.played - sceneSince_;
        scene_ = scene;
        sceneSince_ = report_.played;
        page_ = page;
        for (const Json& file : seen["missing"]) {
            if (missing_.insert(file.get<std::string>()).second) fault("missing file " + file.get<std::string>());
        }
        const std::string screen = screenOf(seen);
        if (screen != screen_) {
            screen_ = screen;
            screenSince_ = report_.played;
        }
        const Millis still = report_.played - screenSince_;
        if (still > options_.stuckTime || (seen["pictures"].empty() && still > blankTime)) {
            if (probe(seen)) return true;
            fault(fmt::format("no way on from {} after {:.0f} s", screen, still.count() / 1000));
            const fs::path shot = options_.work / "faults" / fmt::format("stuck{}.png", report_.faults.size());
            game("shot " + shot.string());
            return false;
        }
        return true;
    }

    /// Whether a tap on the centre of some picture, topmost first, leads to another screen: only when none
    /// does is a screen without a way on, and not one that the random moves missed.
    bool probe(const Json& seen) {
        const Json& pictures = seen["pictures"];
        for (auto picture = pictures.rbegin(); picture != pictures.rend(); ++picture) {
            const double x = picture->value("x", 0.0) + picture->value("width", 0.0) / 2;
            const double y = picture->value("y", 0.0) + picture->value("height", 0.0) / 2;
            if (x < 0 || x > 576 || y < 0 || y > 1024) continue;
            send(fmt::format("tap {} {}", x, y));
            send("wait 500");
            if (screenOf(game("look")) != screen_) return true;
        }
        return false;
    }

    /// After launches in a row that led to no battle (a full box, no stamina), gives the player more room in
    /// the boxes, as one who buys it would have: random touches rarely sell what fills them.
    void makeRoom() {
        if (++blockedLaunches_ < 5) return;
        blockedLaunches_ = 0;
        const fs::path file = options_.work / "room.json";
        const int room = 100 * ++report_.roomGiven + 50;
        std::ofstream(file) << Json{{"stuffBox", room}, {"cardBox", room}, {"cspBox", room}}.dump();
        send("record " + file.string());
    }

    bool send(const std::string& line) {
        const Json answer = game(line);
        history_.push_back(line);
        if (history_.size() > historyLength) history_.pop_front();
        ++report_.commands;
        if (line.starts_with("tap") || line.starts_with("down") || line.starts_with("move") || line.starts_with("up") ||
            line == "cancel") {
            ++report_.touches;
        }
        report_.played += timeOf(line, answer);
        double seconds = 0;
        if (line.starts_with("suspend ") && std::sscanf(line.c_str() + 8, "%lf", &seconds) == 1) {
            report_.suspended += Millis(seconds * 1000);
        }
        return answer.value("ok", false);
    }

    /// The next start of a device whose last sitting was killed must hold all the progress the kill left.
    void compareWithKilled() {
        auto& killed = killedRecord_[device_];
        // A tutorial cut short starts over on a new record of the same account, as its rules say.
        const auto now = killed->teaching ? std::nullopt : recordIn(documents());
        if (now) {
            for (const std::string& lost : progressLost(*killed, *now)) fault("after a kill, " + lost);
            ++report_.killsChecked;
        }
        killed.reset();
    }

    void endGame() {
        if (process_) {
            if (killing_ && !ended_) {
                process_->kill();
                ++report_.kills;
            } else if (!ended_ && !process_->finish()) {
                fault("the game did not end well");
            }
            process_.reset();
        } else {
            driver_->command("quit");
            addCounts(report_.httpFaults, driver_->httpFaults());
            driver_.reset();
        }
        // The game is closed: its folder is free to read.
        const fs::path documents = this->documents();
        if (killedRecord_[device_]) compareWithKilled();  // A start that never reached the menu.
        if (killing_ && !ended_) killedRecord_[device_] = recordIn(documents);
        if (fs::exists(documents / "player.json")) {
            DiskFileStore files(documents);
            for (const std::string& problem : recordFaults(files)) fault("record: " + problem);
            // Now and then the package is gone, as when a player clears the game's data, so that the next start
            // downloads and checks it again, through the failing server.
            if (std::uniform_int_distribution<int>(0, 3)(random_) == 0) files.deleteMultipleDirectory("appDownload");
        }
        log_ << fmt::format("sitting {}{}: {:.0f} s played, {} touches, battles", report_.sittings,
                            killing_ && !ended_ ? " (killed)" : "", report_.played.count() / 1000, report_.touches);
        for (const auto& [page, times] : report_.battles) log_ << fmt::format(" {} {}", page, times);
        log_ << fmt::format(", {} faults\n", report_.faults.size()) << std::flush;
    }

    void fault(const std::string& what) {
        report_.faults.push_back(what);
        log_ << "FAULT: " << what << '\n' << std::flush;
        std::ofstream file(options_.work / "faults" / fmt::format("fault{}.txt", report_.faults.size()));
        file << what << "\nseed " << options_.seed << ", sitting " << report_.sittings << "; the last commands:\n";
        for (const std::string& line : history_) file << line << '\n';
    }

    const SoakOptions& options_;
    std::ostream& log_;
    SoakMoves moves_;
    std::mt19937_64 random_;
    SoakReport report_;
    std::unique_ptr<PlaytestDriver> driver_;
    std::unique_ptr<PlaytestProcess> process_;
    bool killing_ = false;  ///< This sitting ends with a kill.
    bool ended_ = false;    ///< The game's process ended by itself.
    Millis killAt_{};
    std::array<std::optional<Player>, 2> killedRecord_;  ///< What a kill left on each device, until its next start.
    Millis sittingStart_{}, screenSince_{}, sceneSince_{};
    std::string page_, screen_, scene_;
    int blockedLaunches_ = 0;
    int device_ = 0;  ///< Which of the two documents folders plays.
    std::set<std::string> missing_;
    std::deque<std::string> history_;
};

}  // namespace

SoakReport runSoak(const SoakOptions& options, std::ostream& log) {
    return Soak(options, log).run();
}

}  // namespace fivefold
