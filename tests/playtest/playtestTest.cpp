#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "playtestDriver.h"
#include "support/folders.h"

namespace fivefold::test {
namespace {

using Json = nlohmann::json;

/// A game on fresh folders that keeps them from one start to the next.
struct PlaytestTest : testing::Test {
    void SetUp() override {
        if (!std::filesystem::exists(assetFolder() / "packages" / "assets-3.zip")) {
            GTEST_SKIP() << "the asset packages are built by the target assets";
        }
    }

    PlaytestOptions options() const {
        PlaytestOptions result;
        result.app.documents = folders.path() / "documents";
        result.app.serverData = folders.path() / "server";
        result.app.data = sourceFolder() / "data";
        return result;
    }

    /// Runs the commands, one a line; answers every answer, parsed.
    std::vector<Json> play(const std::string& script, bool& allWell) {
        PlaytestDriver driver(options());
        std::istringstream input(script);
        std::ostringstream output;
        allWell = driver.run(input, output);
        std::vector<Json> answers;
        std::istringstream lines(output.str());
        for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
        return answers;
    }

    TempFolder folders;
};

const std::string firstStart = std::string("until begin/logo.png\n") + firstStartInEnglish + "wait 600\nlook\n";

TEST_F(PlaytestTest, AFirstStartAsksEverythingAndASecondGoesStraightToTheMenu) {
    bool allWell = false;
    auto answers = play(firstStart, allWell);
    ASSERT_TRUE(allWell) << answers.back().dump();
    const Json& menu = answers.back();
    EXPECT_EQ(menu["scene"], "menu");
    EXPECT_EQ(menu["page"], "InMenu");
    EXPECT_TRUE(menu["missing"].empty()) << menu["missing"].dump();
    EXPECT_TRUE(std::filesystem::exists(folders.path() / "documents" / "appDownload"));

    answers = play(
        "until frontpage/start.png 8000\nwait 1000\ntap frontpage/bg.png\nuntil page:InMenu 10000\n"
        "wait 600\nlook\n",
        allWell);
    ASSERT_TRUE(allWell) << answers.back().dump();
    for (const char* question : {"language/3.png", "update/check.png", "frontpage/name.png"}) {
        EXPECT_EQ(answers.back().dump().find(question), std::string::npos) << question;
    }
    EXPECT_EQ(answers.back()["texts"][0]["text"], "Aria");
}

TEST_F(PlaytestTest, AFailedCommandIsAnsweredAndMakesTheRunFail) {
    bool allWell = true;
    const auto answers =
        play("wait 10\ntap nowhere.png\nfly\nuntil frontpage/start.png 100\nwait 1000\nlook\n", allWell);
    EXPECT_FALSE(allWell);
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_TRUE(answers[0]["ok"]);
    for (int failed : {1, 2, 3}) EXPECT_FALSE(answers[failed]["ok"]) << answers[failed].dump();
    EXPECT_EQ(answers[5]["scene"], "begin");
}

TEST_F(PlaytestTest, AnExpectationThatDoesNotHoldFailsTheRunAndNamesItsLine) {
    bool allWell = false;
    play(firstStart, allWell);
    ASSERT_TRUE(allWell);
    const auto answers = play(
        "until frontpage/start.png 8000\nwait 1000\ntap frontpage/bg.png\nuntil page:InMenu 10000\nwait 600\n"
        "expect record mat1 2000\n"                    // 6: holds
        "expect record myCards.0.lv 1\n"               // 7
        "expect file audioSet.json sound true\n"       // 8
        "expect text Aria\n"                           // 9
        "expect picture menu/store.png # commented\n"  // 10
        "expect sent saveFromApp data.mat1 2000\n"     // 11
        "expect calls changeLanguage 0\n"              // 12
        "expect record mat1 1999\n"                    // 13: fail from here on
        "expect record myCards.7.lv 1\n"               // 14
        "expect file audioSet.json sound false\n"      // 15
        "expect no text Aria\n"                        // 16
        "expect no picture menu/store.png\n"           // 17
        "expect sent saveFromApp pwd \"guess\"\n"      // 18
        "expect calls saveFromApp 0\n"                 // 19
        "until menu/store.png 100 # already up\n"      // 20
        "until menu/store.png shown 100\n",            // 21: holds
        allWell);
    EXPECT_FALSE(allWell);
    ASSERT_EQ(answers.size(), 21u);
    for (std::size_t line = 1; line <= answers.size(); ++line) {
        const Json& answer = answers[line - 1];
        const bool shouldFail = line >= 13 && line <= 20;
        EXPECT_EQ(answer["ok"], !shouldFail) << line << ": " << answer.dump();
        if (shouldFail) {
            EXPECT_EQ(answer["line"], line);
        }
    }
    EXPECT_EQ(answers[12]["error"], "record mat1 is 2000, not 1999");
    EXPECT_EQ(answers[17]["error"], "saveFromApp pwd is another");
}

TEST_F(PlaytestTest, ATapOnAPictureFailsWhenSomethingInFrontTakesTheTouch) {
    bool allWell = false;
    play(firstStart, allWell);
    ASSERT_TRUE(allWell);
    // A new player meets the tutorial, whose catcher takes every touch but the one where its finger points.
    const auto answers = play(
        "until frontpage/start.png 8000\nwait 1000\ntap frontpage/bg.png\nuntil page:InMenu 10000\nwait 3000\n"
        "tap menu/store.png\n",
        allWell);
    EXPECT_FALSE(allWell);
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[2]["ok"], true) << answers[2].dump();
    EXPECT_EQ(answers[5]["error"], "the touch on menu/store.png was taken by teachbg.png");
}

}  // namespace
}  // namespace fivefold::test
