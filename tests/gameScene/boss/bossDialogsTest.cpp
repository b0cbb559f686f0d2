/*
 * Drives the boss dialogs through real taps on a test screen, with the test playing the server. A
 * tap on the icon records a request number in asked, the test hands back an answer under that
 * number, and either the offer or the warning opens. Confirming the offer puts a RaidStage in
 * accepted. The tests thus follow one path from tap to launch and check where it must break off:
 * at bad answers, outdated requests and taps outside the box.
 */
#include <gtest/gtest.h>

#include "gameScene/boss/bossDialogs.h"
#include "stageFixture.h"
#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

/// The dialogs over a map that starts at the screen's corner; every request is answered by the test.
struct BossDialogsTest : testing::Test {
    BossDialogsTest() { map.y = 150; }  // Where the world map's column begins.
    // Returns a value only so that it can run as a member's initialiser, ahead of the dialogs.
    bool addPictures() {
        for (const char* file : {"button/sure.png", "button/surep.png", "button/cancel.png", "button/cancelp.png"})
            screen.graphics.add(file, {120, 60});
        for (const char* file : {"appDownload/stagemenu/boss/boss.png", "appDownload/stagemenu/boss/bossp.png"})
            screen.graphics.add(file, {150, 150});
        return true;
    }
    void tapIcon() { tapButton(boss.icon()); }
    // Taps the middle of the button as it is laid out now, so moving the map moves the tap with
    // it. The frame afterwards lets the screen act on the tap.
    void tapButton(const Handle<PushButton>& button) {
        const Rect area = button->contentBounds();
        screen.tap({area.x + area.width / 2, area.y + area.height / 2});
        screen.frames(1);
    }

    test::StageFixture screen;
    bool pictures = addPictures();  // Before the dialogs load them.
    // The stage's root owns both groups; these are references to them, so screen must be declared
    // first.
    Group& map = *screen.stage.root().add(std::make_shared<Group>());
    Group& dialogs = *screen.stage.root().add(std::make_shared<Group>());
    SeededRandom random{5};
    // The callbacks given to boss write into these two lists, which therefore stand before it.
    std::vector<int> asked;
    std::vector<RaidStage> accepted;
    BossDialogs boss{screen.stage,
                     map,
                     dialogs,
                     test::shippedCatalogue(),
                     Language::english,
                     random,
                     BossDialogs::Actions{.ask = [this](int request) { asked.push_back(request); },
                                          .accepted = [this](RaidStage raid) { accepted.push_back(raid); }}};
};

TEST_F(BossDialogsTest, AnOfferedBossIsFixedAtTheOk) {
    tapIcon();
    ASSERT_EQ(asked.size(), 1u);
    // The answer is the card's number and its level: "12,35" becomes card c12 at level 35.
    boss.answered(asked.back(), "12,35");
    ASSERT_TRUE(boss.dialogShown());
    EXPECT_EQ(boss.level()->text(), "35");  // Under the captions "LV" and "COST" until filled.
    EXPECT_EQ(boss.cost()->text(), "15");
    EXPECT_NE(boss.name()->text(), "BOSS");
    tapButton(boss.sureButton());
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].bossCard, "c12");
    EXPECT_EQ(accepted[0].level, 35);
    EXPECT_EQ(accepted[0].energe, 15);
    EXPECT_FALSE(boss.dialogShown());
    tapButton(boss.sureButton());  // Closed: a second tap launches nothing.
    EXPECT_EQ(accepted.size(), 1u);
}

TEST_F(BossDialogsTest, NoBossOrABrokenAnswerShowsTheWarning) {
    // Beside the plain refusals, "12" lacks the level and "12,abc" has one that is not a number;
    // neither may be read as half an offer.
    for (const char* answer : {"no", "fail", "", "12", "12,abc"}) {
        tapIcon();
        boss.answered(asked.back(), answer);
        EXPECT_TRUE(boss.warningShown()) << answer;
        EXPECT_FALSE(boss.dialogShown()) << answer;
        // The warning is closed before the next round, so each answer has to raise it anew.
        tapButton(boss.warningButton());
        EXPECT_FALSE(boss.warningShown()) << answer;
    }
    EXPECT_TRUE(accepted.empty());
}

TEST_F(BossDialogsTest, OnlyTheNewestRequestCounts) {
    tapIcon();
    tapIcon();
    ASSERT_EQ(asked.size(), 2u);
    // The second tap made the first request outdated, so its answer opens nothing although it is
    // well formed.
    boss.answered(asked[0], "12,35");
    EXPECT_FALSE(boss.dialogShown());
    boss.answered(asked[1], "5,20");
    ASSERT_TRUE(boss.dialogShown());
    boss.answered(asked[0], "12,35");  // Late: the dialog keeps the newest boss.
    tapButton(boss.sureButton());
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].bossCard, "c5");
    EXPECT_EQ(accepted[0].level, 20);
}

TEST_F(BossDialogsTest, AReleaseOutsideTheAskingBoxAsksNothing) {
    // Across, 65 is outside and 66 inside; downwards, 191 is inside and 470 outside.
    EXPECT_FALSE(BossDialogs::insideAskingBox({65, 300}));
    EXPECT_FALSE(BossDialogs::insideAskingBox({200, 470}));
    EXPECT_TRUE(BossDialogs::insideAskingBox({66, 191}));
    // The icon moves with the map while the box stays fixed to the screen, so the same tap now
    // falls to the left of the box.
    map.x = -200;  // Dragged: the icon lies beyond the box.
    tapIcon();
    EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace fivefold
