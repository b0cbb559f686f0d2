#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "playtestDriver.h"
#include "support/folders.h"
#include "support/serverProcess.h"

namespace fivefold::test {
namespace {

using Json = nlohmann::json;

constexpr int searchesAllowed = 60;  ///< "Another" taps before the other player's team must have come.
constexpr int endChecks = 120;       ///< Looks, 5 s apart, before a match must have ended.

std::string firstStart(const std::string& name, const std::filesystem::path& record) {
    return "until begin/logo.png\nuntil frontpage/start.png 8000\nwait 1000\ntap frontpage/bg.png\n"
           "until language/3.png 5000\ntap language/3.png\nuntil update/check.png shown 5000\ntap button/sure.png\n"
           "until frontpage/name.png 60000\ntap button/sure.png\ntype " +
           name +
           "\ntap button/sure.png\nuntil page:InMenu 10000\nwait 3000\n"
           "record " +
           record.string() +
           "\nuntil frontpage/start.png 8000\nwait 1000\ntap frontpage/bg.png\nuntil page:InMenu 20000\nwait 3000\n";
}

// From the menu: the map dragged to its corner, and the PvP icon, which fetches the record and opens the dialog.
constexpr const char* openDialog = R"(down 400 900
move 300 800
move 200 700
move 100 600
move 50 500
up 50 500
wait 300
down 400 900
move 300 800
move 200 700
move 100 600
move 50 500
up 50 500
wait 1000
tap stagemenu/pvp/pvp.png
until boxmenu/bg.png shown 3000
wait 500
)";

constexpr const char* askOpponent = R"(tap stagemenu/pvp/title.png
until pvp/menu/battle.png shown 3000
wait 800
tap pvp/menu/battle.png
until pvp/menu/start.png shown 3000
wait 800
)";

constexpr const char* requestSuffix = "TwoGames42";  ///< Shared by the server program and both games.

/// One game of the pair, on its own documents and the shared server.
class Gamer {
public:
    Gamer(const std::filesystem::path& folder, const std::filesystem::path& data, const std::string& url)
        : documents_(folder) {
        PlaytestOptions options;
        options.app.documents = folder;
        options.app.serverData = folder / "unused";
        options.app.data = data;
        options.app.server = url;
        driver_.emplace(options);
    }

    void run(const std::string& script) {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) continue;
            const Json answer = Json::parse(driver_->command(line));
            ASSERT_TRUE(answer["ok"]) << line << ": " << answer.dump();
        }
    }
    Json look() { return Json::parse(driver_->command("look")); }

    /// Taps "Another" until the opponent view shows the player `name` (or, with `other`, anybody else).
    bool findOpponent(const std::string& name, bool other = false) {
        for (int tries = 0; tries < searchesAllowed; ++tries) {
            bool shown = false;
            const Json seen = look();
            for (const Json& text : seen["texts"]) shown = shown || text["text"] == name;
            if (shown != other) return true;
            run("tap pvp/menu/refresh.png\nwait 800\n");
        }
        return false;
    }

    /// Starts the match on view, plays it to its end page or fail page and goes back to the menu.
    void playMatch() {
        run("tap pvp/menu/start.png\nuntil page:InPvp 8000\n");
        bool ended = false;
        for (int check = 0; check < endChecks && !ended; ++check) {
            run("wait 5000\n");
            const Json seen = look();
            for (const Json& picture : seen["pictures"]) {
                const auto file = picture["file"].get<std::string>();
                if (file == "endpage/title.png" || file == "failpage/fail.png") ended = true;
            }
        }
        ASSERT_TRUE(ended) << look().dump();
        run("wait 1500\ntap 288 512\nwait 2500\ntap 288 512\nwait 2500\ntap 288 512\nuntil page:InMenu 20000\n"
            "wait 3000\n");
    }

    /// The score of the PvP record as the last refresh or match left it in the saved record.
    int score() const {
        std::ifstream file(documents_ / "player.json");
        const Json record = Json::parse(file);
        return record["pvp"].value("score", 0);
    }

private:
    std::filesystem::path documents_;
    std::optional<PlaytestDriver> driver_;
};

struct PvpTwoGamesTest : testing::Test {
    void SetUp() override {
        if (!std::filesystem::exists(assetFolder() / "packages" / "assets-3.zip")) {
            GTEST_SKIP() << "the asset packages are built by the target assets";
        }
        // One computer rival beside the two players, so that each soon meets the other.
        std::filesystem::copy(sourceFolder() / "data", data(), std::filesystem::copy_options::recursive);
        std::ifstream in(data() / "server" / "rivals.json");
        Json rivals = Json::parse(in);
        in.close();
        rivals["count"] = 1;
        std::ofstream(data() / "server" / "rivals.json") << rivals.dump();
        server.emplace(folders.path() / "server", data(), assetFolder() / "packages", requestSuffix);
        ASSERT_FALSE(server->url().empty()) << "fivefold-server did not start";
        setenv("FIVEFOLD_REQUEST_SUFFIX", requestSuffix, 1);
    }
    void TearDown() override { unsetenv("FIVEFOLD_REQUEST_SUFFIX"); }

    std::filesystem::path data() const { return folders.path() / "data"; }
    std::filesystem::path record() const { return sourceFolder() / "tests" / "playtest" / "records" / "champion.json"; }

    TempFolder folders;
    std::optional<ServerProcess> server;  ///< Stopped before the folders go.
};

TEST_F(PvpTwoGamesTest, TwoPlayersOnOneServerProgramMeetEachOthersTeamsAndBothScoresMove) {
    const std::string url = server->url();
    Gamer ann(folders.path() / "ann", data(), url);
    Gamer bo(folders.path() / "bo", data(), url);
    // Each first beats the rival, which leaves its team on the server and a score to lose.
    ann.run(firstStart("Ann", record()));
    ann.run(std::string(openDialog) + askOpponent);
    ann.playMatch();
    bo.run(firstStart("Bo", record()));
    bo.run(std::string(openDialog) + askOpponent);
    ASSERT_TRUE(bo.findOpponent("Ann", true));
    bo.playMatch();
    ASSERT_GT(ann.score(), 0);
    ASSERT_GT(bo.score(), 0);

    // Bo meets Ann's team: both scores move, Ann's as her next refresh shows.
    const int annBefore = ann.score(), boBefore = bo.score();
    bo.run(std::string(openDialog) + askOpponent);
    ASSERT_TRUE(bo.findOpponent("Ann"));
    bo.playMatch();
    EXPECT_NE(bo.score(), boBefore);
    ann.run(openDialog);
    EXPECT_NE(ann.score(), annBefore);

    // And Ann meets Bo's.
    const int annThen = ann.score(), boThen = bo.score();
    ann.run(askOpponent);
    ASSERT_TRUE(ann.findOpponent("Bo"));
    ann.playMatch();
    EXPECT_NE(ann.score(), annThen);
    bo.run(openDialog);
    EXPECT_NE(bo.score(), boThen);
}

}  // namespace
}  // namespace fivefold::test
