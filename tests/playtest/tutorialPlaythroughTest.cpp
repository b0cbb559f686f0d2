#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "playtestDriver.h"
#include "support/folders.h"

namespace fivefold::test {
namespace {

using Json = nlohmann::json;

constexpr const char* fingerFile = "teaching/finger.png";
constexpr int tutorialSteps = 52;

/// A new account, from the logo to the menu, in one language.
std::string firstStart(int language) {
    return fmt::format(R"(until begin/logo.png
until frontpage/start.png 8000
wait 1000
tap frontpage/bg.png
until language/{0}.png 5000
tap language/{0}.png
until update/check.png shown 5000
tap button/sure.png
until frontpage/name.png 60000
type Aria
tap button/sure.png
until page:InMenu 10000
)",
                       language);
}

/// A screen as `look` tells it.
struct Screen {
    Json answer;

    std::string page() const { return answer.value("page", ""); }
    const Json* picture(std::string_view file) const {
        for (const Json& shown : answer["pictures"])
            if (shown["file"] == file) return &shown;
        return nullptr;
    }
    bool shows(std::string_view file) const { return picture(file) != nullptr; }
    /// The topmost picture of the game, under the tutorial's own, that holds the point.
    std::string pictureAt(double x, double y) const {
        std::string found;
        for (const Json& shown : answer["pictures"]) {
            const std::string file = shown["file"];
            if (file == fingerFile || file == "teachbg.png" || file.starts_with("teaching/") ||
                file == "story/story.png")
                continue;
            const double left = shown["x"], top = shown["y"], width = shown["width"], height = shown["height"];
            if (x > left && x < left + width && y > top && y < top + height) found = file;
        }
        return found;
    }
    /// The point of the finger's tip: its anchor lies half across and 0.17 down the picture.
    std::pair<double, double> fingerTip() const {
        const Json& finger = *picture(fingerFile);
        return {finger["x"].get<double>() + 0.5 * finger["width"].get<double>(),
                finger["y"].get<double>() + 0.17 * finger["height"].get<double>()};
    }
};

/// Plays a new account through the tutorial by `look` and taps alone: in the menu it touches only the finger's
/// tip, or the text frame where a step has no finger; in the battle it reads the seven pages.
struct TutorialPlaythroughTest : testing::TestWithParam<int> {
    void SetUp() override {
        if (!std::filesystem::exists(assetFolder() / "packages" / "assets-3.zip"))
            GTEST_SKIP() << "the asset packages are built by the target assets";
        options.app.documents = folders.path() / "documents";
        options.app.serverData = folders.path() / "server";
        options.app.data = sourceFolder() / "data";
        driver.emplace(options);
    }

    Json run(const std::string& line) {
        Json answer = Json::parse(driver->command(line));
        EXPECT_TRUE(answer["ok"]) << line << ": " << answer.dump();
        return answer;
    }
    void script(const std::string& lines) {
        std::istringstream input(lines);
        for (std::string line; std::getline(input, line);)
            if (!line.empty()) run(line);
    }
    Screen look() { return {run("look")}; }
    void tap(double x, double y) { run(fmt::format("tap {} {}", x, y)); }

    /// One move in the battle; false when there is nothing to do but wait.
    bool playBattle(const Screen& screen) {
        for (int n = 1; n <= 7; ++n) {
            if (!screen.shows(fmt::format("teaching/inFight/{}.png", n))) continue;
            pagesRead = std::max(pagesRead, n);
            shoot(fmt::format("battle-page{}.png", n));
            tap(288, 700);
            return true;
        }
        // The level-up banner lies over the end page; its backdrop takes the tap that closes it.
        const std::pair<const char*, const char*> nextSteps[] = {{"endpage/playerLv/title.png", "black.png"},
                                                                 {"story/skip.png", "story/skip.png"},
                                                                 {"endpage/bg.png", "endpage/bg.png"}};
        for (const auto& [shown, tapped] : nextSteps) {
            if (!screen.shows(shown)) continue;
            // Under a fading cover the button does not take touches yet: the next look tries again.
            const Json answer = Json::parse(driver->command(std::string("tap ") + tapped));
            const std::string error = answer.value("error", "");
            EXPECT_TRUE(answer["ok"] || error.find("was taken by black.png") != std::string::npos)
                << tapped << ": " << answer.dump();
            return true;
        }
        return false;
    }

    /// One move in the menu; false when there is nothing to do but wait.
    bool playMenu(const Screen& screen) {
        if (!screen.shows("teachbg.png")) return drawAlone(screen);
        const bool pointed = screen.shows(fingerFile);
        if (!pointed && !screen.shows("teaching/tframe.png") && taps < tutorialSteps - 1)
            return false;  // The finger of a result step is late.
        shoot(fmt::format("step{:02}.png", taps + 1));
        if (pointed) {
            const auto [x, y] = screen.fingerTip();
            pointedAt[taps + 1] = screen.pictureAt(x, y);
            tap(x, y);
        } else {
            tap(288, 930);  // A text step, or the end, which any touch plays.
        }
        ++taps;
        return true;
    }

    /// After the draw's confirmation the player's own touches reveal the card, until the save shows the catcher.
    bool drawAlone(const Screen& screen) {
        if (taps < tutorialSteps - 1) return false;
        for (const char* next : {"capsule/skip.png", "capsule/bg.png"}) {
            if (!screen.shows(next)) continue;
            shoot(fmt::format("draw{}.png", ++drawTaps));
            run(std::string("tap ") + next);
            return true;
        }
        return false;
    }

    /// Plays on until `last` steps are played in the menu.
    void playTo(int last) {
        for (int move = 0; move < 2000 && taps < last; ++move) {
            const Screen screen = look();
            ASSERT_TRUE(screen.answer["missing"].empty()) << screen.answer["missing"].dump();
            const std::string page = screen.page();
            // The finger points only at the menu's buttons, never over a loading screen or the battle.
            if (page != "InMenu") {
                EXPECT_FALSE(screen.shows(fingerFile)) << "page " << page << " at step " << taps;
            }
            const bool moved = page == "InMenu" ? playMenu(screen) : page == "InFight" && playBattle(screen);
            run(moved ? "wait 700" : "wait 250");
        }
        ASSERT_EQ(taps, last);
    }

    /// With FIVEFOLD_TUTORIAL_SHOTS naming a folder, every step is shot there before it is played, to look at.
    void shoot(const std::string& name) {
        if (const char* folder = std::getenv("FIVEFOLD_TUTORIAL_SHOTS"))
            run(fmt::format("shot {}/{}-{}", folder, GetParam(), name));
    }

    Json record() const {
        std::ifstream file(folders.path() / "documents" / "player.json");
        return Json::parse(file, nullptr, false);
    }

    TempFolder folders;
    PlaytestOptions options;
    std::optional<PlaytestDriver> driver;
    int taps = 0;  ///< Touches on the catcher in the menu, one a step.
    int pagesRead = 0;
    int drawTaps = 0;
    std::map<int, std::string> pointedAt;  ///< By step, the picture under the finger's tip.
};

/// The button each step's finger points at, by its picture.
const std::map<int, std::string> buttons{
    {2, "stagemenu/map01.png"},  // The map's name, part of its button.
    {3, "stagemenu/stage/b.png"},
    {4, "stagemenu/stage/l.png"},
    {5, "button/sure.png"},
    {8, "menu/team.png"},
    {9, "teammenu/partymask.png"},
    {10, "teammenu/list/check.png"},
    {11, "cardInformation/zone4.png"},
    {12, "cardInformation/strbox.png"},
    {13, "boxmenu/stuff/mat16.png"},
    {14, "boxmenu/stuff/1.png"},
    {15, "button/sure.png"},
    {16, "cardInformation/begin.png"},
    {17, "button/sure.png"},
    {18, "button/sure.png"},
    {20, "cardInformation/return.png"},
    {21, "teammenu/frame/l01.png"},
    {22, "teammenu/list/choose.png"},
    {23, "teammenu/teamchange.png"},
    {27, "menu/box.png"},
    {28, "boxmenu/b2.png"},
    {29, "boxmenu/csp/sitem0.png"},
    {30, "boxmenu/csp/2.png"},
    {31, "menu/team.png"},
    {32, "teammenu/partymask.png"},
    {33, "teammenu/list/check.png"},
    {34, "cardInformation/zone5.png"},
    {35, "cardInformation/cspch.png"},
    {36, "boxmenu/csp/sitem3.png"},
    {37, "boxmenu/csp/1.png"},
    {38, "button/sure.png"},
    {40, "cardInformation/zone4.png"},
    {41, "cardInformation/strbox.png"},
    {42, "boxmenu/stuff/mat9.png"},
    {43, "boxmenu/stuff/1.png"},
    {44, "button/sure.png"},
    {45, "cardInformation/begin.png"},
    {46, "button/sure.png"},
    {47, "button/sure.png"},
    {49, "menu/strengthen.png"},
    {50, "capsule/frontpage/cap.png"},
    {51, "button/sure.png"},
};

TEST_P(TutorialPlaythroughTest, ANewAccountIsLedThroughEveryStepByTheFinger) {
    const auto began = std::chrono::steady_clock::now();
    script(firstStart(GetParam()));
    playTo(tutorialSteps);
    run("wait 2000");
    // The draw goes on under the player's own touch: the five stars in one stroke, then a tap on the floor.
    script(
        "down 245 262\nmove 384 362\nmove 325 518\nmove 165 518\nmove 106 362\nup 106 362\nwait 5000\n"
        "tap capsule/capsuleAnim/capfloor.png\nwait 1000\n");
    shoot("end.png");
    EXPECT_TRUE(look().shows("teaching/tframe.png")) << "the closing text";
    // Either way out of the drawn card's details takes the closing text away: its back button, or a page switch.
    const bool back = GetParam() == 3;
    script(back ? "tap cardInformation/return.png\nwait 1000\n" : "tap menu/team.png\nwait 1000\n");
    EXPECT_FALSE(look().shows("teaching/tframe.png"))
        << "the closing text goes with " << (back ? "the back" : "the switch");
    const Json saved = record();
    ASSERT_TRUE(saved.is_object());
    EXPECT_FALSE(saved["teaching"]);
    EXPECT_EQ(saved["teachNum"], tutorialSteps);
    EXPECT_EQ(taps, tutorialSteps);
    EXPECT_EQ(pagesRead, 7);
    for (const auto& [step, picture] : pointedAt) {
        const auto button = buttons.find(step);
        EXPECT_EQ(picture, button != buttons.end() ? button->second : "no button") << "step " << step;
    }
    EXPECT_EQ(pointedAt.size(), buttons.size()) << "a step with a button showed no finger";
    EXPECT_EQ(saved["name"], "Aria");
    // Measured, not asserted: the whole tutorial in real time.
    const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("tutorial in language %d: %.2f s of real time\n", GetParam(), took);
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialPlaythroughTest, testing::Values(1, 2, 3));

using TutorialRestartTest = TutorialPlaythroughTest;

TEST_P(TutorialRestartTest, ATutorialLeftHalfWayStartsOverOnAFreshRecordAtTheNextStart) {
    script(firstStart(GetParam()));
    playTo(10);  // Past the battle, into the card details.
    run("quit");
    ASSERT_EQ(record()["teachNum"], 11);
    driver.reset();
    driver.emplace(options);  // The same folders and server data: a second start.
    script("until frontpage/start.png 8000\nwait 1000\ntap frontpage/bg.png\nuntil page:InMenu 10000\nwait 3000\n");
    const Screen menu = look();
    EXPECT_TRUE(menu.shows("teaching/tframe.png"));
    EXPECT_FALSE(menu.shows(fingerFile));  // Step 1 is a text step.
    run("wait 2000");
    const Json saved = record();
    EXPECT_EQ(saved["teachNum"], 1);
    EXPECT_TRUE(saved["teaching"]);
    EXPECT_EQ(saved["myCards"].size(), 1U) << "what the first run gained is gone";
    EXPECT_EQ(saved["name"], "Aria");
    tap(288, 930);
    const Screen second = look();
    ASSERT_TRUE(second.shows(fingerFile));
    EXPECT_EQ(second.pictureAt(second.fingerTip().first, second.fingerTip().second), "stagemenu/map01.png");
}

INSTANTIATE_TEST_SUITE_P(English, TutorialRestartTest, testing::Values(3));

}  // namespace
}  // namespace fivefold::test
