#include <gtest/gtest.h>

#include "fightFixture.h"

namespace fivefold {
namespace {

using test::FightFixture;

const std::string continueButton = "appDownload/fightScene/pausemenu/continue.png";

void weaken(Battle& battle, Side side) {
    for (Fighter& fighter : battle.side(side).fighters) fighter.hp = 1;
}

/// Taps the end page until the scene has left for the menu, at most ten times.
void tapUntilLeft(FightFixture& fixture) {
    for (int tap = 0; tap < 10 && fixture.menus.empty(); ++tap) {
        fixture.tapPicture("appDownload/endpage/bg.png");
        fixture.run(Millis(2000));
    }
}

TEST(FightSceneTest, AnEnglishStageHasNoStoryAndBeginsOnceBuilt) {
    FightFixture fixture("m01", Language::english);
    EXPECT_FALSE(fixture.fight->built());
    fixture.build();
    ASSERT_TRUE(fixture.fight->built());
    EXPECT_TRUE(fixture.fight->battle().started());
    EXPECT_FALSE(fixture.shows("appDownload/story/skip.png"));
    fixture.run(Millis(5000));
    EXPECT_TRUE(fixture.fight->battle().inFight());
}

TEST(FightSceneTest, ASuspendBeforeTheScreenIsBuiltDoesNotStallTheBuild) {
    FightFixture fixture("m01", Language::english);
    fixture.run(Millis(60));
    fixture.screen.stage.system(SystemEvent::suspend);
    fixture.screen.stage.system(SystemEvent::resume);
    fixture.build();
    ASSERT_TRUE(fixture.fight->built());
    EXPECT_TRUE(fixture.fight->battle().started());
}

TEST(FightSceneTest, ASuspendDuringTheFightComesBackUnderThePauseMenu) {
    FightFixture fixture("m01", Language::english);
    fixture.build();
    fixture.run(Millis(5000));
    fixture.screen.stage.system(SystemEvent::suspend);
    fixture.screen.stage.system(SystemEvent::resume);
    fixture.run(Millis(100));
    EXPECT_TRUE(fixture.fight->battle().paused());
    EXPECT_TRUE(fixture.shows(continueButton));
    ASSERT_TRUE(fixture.tapPicture(continueButton));
    EXPECT_FALSE(fixture.fight->battle().paused());
    EXPECT_FALSE(fixture.shows(continueButton));
}

TEST(FightSceneTest, ThePauseMenuLiesOverTheCardZoneAndItsLeaveLeavesOnce) {
    FightFixture fixture("m01", Language::english);
    fixture.build();
    fixture.run(Millis(5000));
    ASSERT_TRUE(fixture.tapPicture("button/pause.png"));
    fixture.run(Millis(100));
    const auto pictures = fixture.screen.stage.look().pictures;
    std::ptrdiff_t card = -1, resume = -1;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].file == "appDownload/mycard/c1.png") card = static_cast<std::ptrdiff_t>(i);
        if (pictures[i].file == continueButton) resume = static_cast<std::ptrdiff_t>(i);
    }
    ASSERT_GE(resume, 0);
    EXPECT_GT(resume, card);
    ASSERT_TRUE(fixture.tapPicture("appDownload/fightScene/pausemenu/leave.png"));
    ASSERT_TRUE(fixture.tapPicture("button/sure.png"));
    fixture.tapPicture("button/sure.png");
    EXPECT_EQ(fixture.menus, std::vector<bool>{false});
}

TEST(FightSceneTest, TheStoryStartsTheFightOnceWhateverIsTapped) {
    FightFixture fixture("m01", Language::traditional);
    fixture.build();
    ASSERT_TRUE(fixture.shows("appDownload/story/skip.png"));
    EXPECT_FALSE(fixture.fight->battle().started());
    fixture.tapPicture("appDownload/story/skip.png");
    fixture.tapPicture("appDownload/story/skip.png");
    EXPECT_TRUE(fixture.fight->battle().started());
    EXPECT_FALSE(fixture.shows("appDownload/story/skip.png"));
    EXPECT_TRUE(fixture.menus.empty());
}

// The story runs on no battle clock: a suspend while it is told holds nothing, and no pause menu comes over it.
TEST(FightSceneTest, ASuspendDuringTheStoryLeavesTheStoryInFrontAndTheBattleToBegin) {
    FightFixture fixture("m01", Language::traditional);
    fixture.build();
    fixture.screen.stage.system(SystemEvent::suspend);
    fixture.screen.stage.system(SystemEvent::resume);
    fixture.run(Millis(100));
    EXPECT_TRUE(fixture.shows("appDownload/story/skip.png"));
    EXPECT_FALSE(fixture.shows(continueButton));
    ASSERT_TRUE(fixture.tapPicture("appDownload/story/skip.png"));
    fixture.run(Millis(5000));
    EXPECT_TRUE(fixture.fight->battle().inFight());
    EXPECT_FALSE(fixture.fight->battle().paused());
}

TEST(FightSceneTest, TheStorysLeaveButtonLeavesOnceWithoutRewards) {
    FightFixture fixture("m01", Language::simplified);
    fixture.build();
    ASSERT_TRUE(fixture.tapPicture("appDownload/story/menu.png"));
    fixture.tapPicture("appDownload/story/menu.png");
    EXPECT_EQ(fixture.menus, std::vector<bool>{false});
    EXPECT_FALSE(fixture.fight->battle().started());
}

TEST(FightSceneTest, AWonStageRevealsTheEndPageAndLeavesOnce) {
    FightFixture fixture("m01", Language::english);
    const int level = fixture.player.lv;
    fixture.build();
    weaken(fixture.fight->battle(), Side::theirs);
    fixture.run(Millis(12000));
    ASSERT_TRUE(fixture.fight->battle().finished());
    EXPECT_TRUE(fixture.fight->battle().result().won);
    fixture.run(Millis(8000));
    EXPECT_TRUE(fixture.shows("appDownload/endpage/title.png"));
    tapUntilLeft(fixture);
    fixture.tapPicture("appDownload/endpage/bg.png");
    EXPECT_EQ(fixture.menus, std::vector<bool>{true});
    EXPECT_GE(fixture.player.lv, level);
    EXPECT_EQ(fixture.player.clearStage, std::vector<std::string>{"m01"});  // Settled once.
    EXPECT_EQ(fixture.saves, 1);  // The settled record is written once, not again on the way out.
}

TEST(FightSceneTest, TheEndTakesACoolingCardsMaskAway) {
    FightFixture fixture("m01", Language::english);
    fixture.screen.graphics.add("appDownload/mycard/mask.png", {90, 120});
    fixture.build();
    fixture.run(Millis(3000));  // The opening has brought the card zone in.
    Fighter& card = fixture.fight->battle().side(Side::mine).fighters[0];
    card.cooling = true;
    card.cooldownShown = 17;
    fixture.run(Millis(100));
    EXPECT_TRUE(fixture.shows("appDownload/mycard/mask.png"));
    weaken(fixture.fight->battle(), Side::theirs);
    fixture.run(Millis(12000));
    ASSERT_TRUE(fixture.fight->battle().finished());
    ASSERT_TRUE(fixture.fight->battle().result().won);
    EXPECT_FALSE(fixture.shows("appDownload/mycard/mask.png"));  // Through the stage clear, with its count.
}

TEST(FightSceneTest, ALostStageShowsTheFailPageAndLeavesOnce) {
    FightFixture fixture("m01", Language::english);
    fixture.screen.graphics.add("appDownload/failpage/fail.png", {200, 100});
    fixture.build();
    fixture.loseAndLeave();
    EXPECT_TRUE(fixture.player.clearStage.empty());
}

TEST(FightSceneTest, NoFileIsReadOnceTheBattleRuns) {
    FightFixture fixture("m01", Language::english);
    fixture.build();
    const std::size_t reads = fixture.files.reads.size();
    fixture.run(Millis(10000));
    EXPECT_EQ(fixture.files.reads.size(), reads);
}

}  // namespace
}  // namespace fivefold
