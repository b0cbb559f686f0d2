#include <filesystem>
#include <fstream>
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
        result.app.documents = folders.path() / game / "documents";
        result.app.serverData = folders.path() / game / "server";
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
    std::string game;  ///< A folder of its own for each game that a test plays from the start.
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

/// A later start, on to the menu once every page is built.
const std::string laterStart =
    "until frontpage/start.png 8000\nwait 1000\ntap frontpage/bg.png\nuntil page:InMenu 10000\nwait 3000\n";

/// Lays a prepared player of tests/playtest/records over the record and starts again.
std::string record(const char* name) {
    return "record " + (sourceFolder() / "tests/playtest/records" / name).string() + "\n";
}

/// The texts a look saw, a line each.
std::string textsOf(const Json& look) {
    std::string texts;
    for (const Json& text : look["texts"]) texts += text["text"].get<std::string>() + "\n";
    return texts;
}

bool shows(const Json& look, const std::string& text) {
    return textsOf(look).find(text + "\n") != std::string::npos;
}

// The welcome mails stay in the box, and on the badge, at every later start: the box comes from its saved file.
TEST_F(PlaytestTest, TheSavedMailBoxComesBackAtEveryStart) {
    bool allWell = false;
    auto answers = play(firstStart + record("taught.json") + laterStart, allWell);
    ASSERT_TRUE(allWell) << answers.back().dump();
    for (int start = 3; start <= 4; ++start) {
        answers =
            play(laterStart + "look\ntap mail/unopen.png\nuntil mail/bg.png shown 2000\nwait 600\nlook\n", allWell);
        ASSERT_TRUE(allWell) << answers.back().dump();
        const Json& menu = answers[answers.size() - 5];
        EXPECT_NE(menu.dump().find("menu/mailnum.png"), std::string::npos) << "start " << start;
        EXPECT_TRUE(shows(menu, "3")) << "start " << start;  // The badge's count.
        const std::string box = answers.back().dump();
        EXPECT_EQ(box.find("No mail."), std::string::npos) << "start " << start;
        EXPECT_NE(box.find("mail/listbg.png"), std::string::npos) << "start " << start;  // Its rows.
    }
}

// The team chosen before a refused battle is the battle team, and the team page then shows and edits that team.
TEST_F(PlaytestTest, TheTeamPageShowsTheTeamThatTheChoiceBeforeABattleTurnedTo) {
    const std::string refused =
        "tap stagemenu/micon1.png\nuntil stagemenu/stage/b.png shown 2000\nwait 600\ntap stagemenu/stage/b.png\n"
        "wait 600\ntap stagemenu/stage/l.png\nuntil stagemenu/team/bg.png shown 2000\nwait 600\ntap "
        "stagemenu/team/right.png\n"
        "wait 300\ntap button/sure.png\nwait 600\ntap button/cancel.png\nwait 600\ntap "
        "cardInformation/return.png\nwait "
        "600\n"
        "tap menu/team.png\nwait 1000\nlook\n";
    bool allWell = false;
    const auto answers =
        play(firstStart + record("taught.json") + laterStart + record("tired.json") + laterStart + refused, allWell);
    ASSERT_TRUE(allWell) << answers.back().dump();
    EXPECT_TRUE(shows(answers.back(), "2/2")) << textsOf(answers.back());
    EXPECT_FALSE(shows(answers.back(), "1/2"));
}

// The boss's dialog lies over the world map's shade along the bottom, and the header with its side buttons over the
// dialog.
TEST_F(PlaytestTest, TheBossDialogLiesOverTheMapsShadeAndUnderTheHeader) {
    std::string drag;  // Down the map to its top left corner, where the boss stands.
    for (int i = 0; i < 4; ++i)
        drag += "down 40 250\nmove 150 400\nmove 260 550\nmove 370 700\nmove 480 850\nup 480 850\nwait 300\n";
    bool allWell = false;
    const auto answers =
        play(firstStart + record("taught.json") + laterStart + drag +
                 "wait 700\ntap stagemenu/boss/boss.png\nuntil stagemenu/boss/frame.png shown 3000\nlook\n",
             allWell);
    ASSERT_TRUE(allWell) << answers.back().dump();
    const Json& pictures = answers.back()["pictures"];
    const auto at = [&](const std::string& file) {
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i]["file"] == file) return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(at("stagemenu/shadow.png"), 0);
    EXPECT_LT(at("stagemenu/shadow.png"), at("menu/menubg.png"));  // The dialog's dim, and the dialog, over the shade.
    EXPECT_LT(at("stagemenu/boss/frame.png"), at("menu/menu.png"));
    EXPECT_TRUE(shows(answers.back(), "5")) << textsOf(answers.back());  // The cost alone, under its caption.
}

// A reward taken from the mail box joins the box's open list at once.
TEST_F(PlaytestTest, AMailRewardJoinsTheOpenBoxAtOnce) {
    bool allWell = false;
    const auto answers = play(firstStart + record("taught.json") + laterStart +
                                  "tap menu/box.png\nuntil boxmenu/b3.png shown 2000\nwait 600\ntap boxmenu/b3.png\n"
                                  "wait 800\nlook\ntap mail/unopen.png\nuntil mail/bg.png shown 2000\nwait 600\n"
                                  "tap mail/all.png\nwait 600\nlook\n",
                              allWell);
    ASSERT_TRUE(allWell) << answers.back().dump();
    EXPECT_TRUE(shows(answers[answers.size() - 7], "1/50"));
    EXPECT_TRUE(shows(answers.back(), "2/50"));  // The welcome mail's card.
}

// The welcome mails come when the account is made, before a language is chosen; they, the news list and a news page
// still reach the player in the language chosen at the first start.
TEST_F(PlaytestTest, MailAndNewsSpeakTheLanguageChosenAtTheFirstStart) {
    const auto serverFile = [](const char* name) {
        std::ifstream file(sourceFolder() / "data/server" / name);
        return Json::parse(file);
    };
    const Json mails = serverFile("mail.json")["mails"];
    const Json news = serverFile("news.json")["news"];
    for (int language : {1, 2, 3}) {
        game = "language" + std::to_string(language);
        std::string start = firstStart;
        const std::string english = "tap language/3.png";
        start.replace(start.find(english), english.size(), "tap language/" + std::to_string(language) + ".png");
        bool allWell = false;
        const auto answers =
            play(start + record("taught.json") + laterStart +
                     "tap mail/unopen.png\nuntil mail/bg.png shown 2000\nwait 600\nlook\ntap mail/unopen.png\n"
                     "wait 400\ntap menu/set.png\nuntil setmenu/frame.png shown 2000\nwait 800\ntap 242 350\n"
                     "until mail/listbg.png shown 2000\nwait 600\ntap mail/listbg.png\nwait 1500\nlook\n",
                 allWell);
        ASSERT_TRUE(allWell) << answers.back().dump();
        const auto at = static_cast<std::size_t>(language - 1);
        const std::string box = textsOf(answers[answers.size() - 12]);
        for (const Json& mail : mails) {
            EXPECT_NE(box.find(mail["title"][at].get<std::string>()), std::string::npos) << language << box;
        }
        // The list, and the page of the item that a row opens.
        const std::string list = textsOf(answers.back());
        int pages = 0;
        for (const Json& item : news) {
            EXPECT_NE(list.find(item["title"][at].get<std::string>()), std::string::npos) << language << list;
            pages += list.find(item["paragraphs"][at][0].get<std::string>()) != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(pages, 1) << language << list;
    }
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
        "expect record mat1 2000\n"                 // 6: holds
        "expect record myCards.0.lv 1\n"            // 7
        "expect file audioSet.json sound true\n"    // 8
        "expect text Aria\n"                        // 9
        "expect picture menu/store.png # named\n"   // 10
        "expect sent saveFromApp data.mat1 2000\n"  // 11
        "expect calls changeLanguage 0\n"           // 12
        "expect record myCards.size 1\n"            // 13
        "expect record mat1 1999\n"                 // 14: fail from here on
        "expect record myCards.7.lv 1\n"            // 15
        "expect record myCards.size 2\n"            // 16
        "expect file audioSet.json sound false\n"   // 17
        "expect no text Aria\n"                     // 18
        "expect no picture menu/store.png # too\n"  // 19
        "expect sent saveFromApp pwd \"guess\"\n"   // 20
        "expect calls saveFromApp 0\n"              // 21
        "until menu/store.png 100 # already up\n"   // 22
        "until menu/store.png shown 100\n",         // 23: holds
        allWell);
    EXPECT_FALSE(allWell);
    ASSERT_EQ(answers.size(), 23u);
    for (std::size_t line = 1; line <= answers.size(); ++line) {
        const Json& answer = answers[line - 1];
        const bool shouldFail = line >= 14 && line <= 22;
        EXPECT_EQ(answer["ok"], !shouldFail) << line << ": " << answer.dump();
        if (shouldFail) {
            EXPECT_EQ(answer["line"], line);
        }
    }
    EXPECT_EQ(answers[13]["error"], "record mat1 is 2000, not 1999");
    EXPECT_EQ(answers[15]["error"], "record myCards.size is 1, not 2");
    EXPECT_EQ(answers[19]["error"], "saveFromApp pwd is another");
}

/// Where a picture lies in a look, counted from the back; -1 when it is not in view.
int depthOf(const Json& look, const std::string& file) {
    const Json& pictures = look["pictures"];
    for (std::size_t k = 0; k < pictures.size(); ++k)
        if (pictures[k]["file"] == file) return static_cast<int>(k);
    return -1;
}

// The opponent's team panel lies on the field: a skill's cut-in with its name plate, and the pause menu, cover it.
TEST_F(PlaytestTest, TheCutInAndThePauseMenuLieOverTheOpponentsTeamPanel) {
    const std::string match =
        "until frontpage/start.png 8000\nwait 1000\ntap frontpage/bg.png\nuntil page:InMenu 20000\nwait 3000\n"
        "down 400 900\nmove 300 800\nmove 200 700\nmove 100 600\nmove 50 500\nup 50 500\nwait 300\n"
        "down 400 900\nmove 300 800\nmove 200 700\nmove 100 600\nmove 50 500\nup 50 500\nwait 1000\n"
        "tap stagemenu/pvp/pvp.png\nuntil boxmenu/bg.png shown 3000\nwait 500\n"
        "tap stagemenu/pvp/title.png\nuntil pvp/menu/battle.png shown 3000\nwait 800\n"
        "tap pvp/menu/battle.png\nuntil pvp/menu/start.png shown 3000\nwait 800\n"
        "tap pvp/menu/start.png\nuntil page:InPvp 8000\nuntil button/pause.png 20000\nwait 2500\n"
        // The first card casts as it is tapped on the field; its cut-in names the skill 250 ms on.
        "tap 80 924\nwait 300\nlook\nwait 4000\ntap button/pause.png\nwait 500\nlook\n";
    bool allWell = false;
    const auto answers = play(firstStart + record("champion.json") + match, allWell);
    ASSERT_TRUE(allWell) << answers.back().dump();
    const Json& cutIn = answers[answers.size() - 5];
    const Json& paused = answers.back();
    EXPECT_GT(depthOf(cutIn, "fightScene/cutin/skill.png"), depthOf(cutIn, "pvp/image/bg.png")) << cutIn.dump();
    EXPECT_GE(depthOf(cutIn, "pvp/image/bg.png"), 0);
    EXPECT_GT(depthOf(paused, "fightScene/pausemenu/pausebg.png"), depthOf(paused, "pvp/image/bg.png"));
    EXPECT_GE(depthOf(paused, "pvp/image/bg.png"), 0);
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
