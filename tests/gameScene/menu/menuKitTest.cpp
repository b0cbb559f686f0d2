#include <gtest/gtest.h>

#include "gameFunction/player/player.h"
#include "gameScene/shared/menuKit/confirmDialog.h"
#include "gameScene/shared/menuKit/maskedBar.h"
#include "gameScene/shared/menuKit/teamChooser.h"
#include "gameScene/shared/menuKit/words.h"
#include "stageFixture.h"

namespace fivefold {
namespace {

struct MenuKitTest : testing::Test, test::StageFixture {
    MenuKitTest() {
        for (const char* file : {"menu/sure.png", "menu/surep.png", "menu/cancel.png", "menu/cancelp.png",
                                 "menu/fight.png", "menu/fightp.png", "menu/back.png", "menu/backp.png"})
            graphics.add(file, {150, 60});
    }

    Player playerWithTeams() {
        Player player;
        OwnedCard card;
        card.posId = 7;
        card.name = "Ayla";
        player.myCards.push_back(card);
        player.team["t1"] = {7, emptyPosition, emptyPosition, emptyPosition, emptyPosition};
        player.team["t2"] = {emptyPosition, emptyPosition, emptyPosition, emptyPosition, emptyPosition};
        return player;
    }
};

TEST_F(MenuKitTest, ADialogAnswersOnceAndOnlyForARelease) {
    std::string answers;
    ConfirmDialog dialog(stage, stage.front(), {.text = "Spend 5 stamina?"},
                         [&](bool sure) { answers += sure ? "sure " : "cancel "; });
    frames(20);  // Faded in.
    const Point sure{dialog.sureButton()->x, dialog.sureButton()->y};
    touch(TouchPhase::began, sure);
    touch(TouchPhase::moved, {sure.x, sure.y + 300});
    touch(TouchPhase::ended, {sure.x, sure.y + 300});  // Slid off: a cancelled press.
    EXPECT_EQ(answers, "");
    EXPECT_TRUE(dialog.open());
    tap(sure);
    tap(sure);  // The second tap finds the dialog gone.
    EXPECT_EQ(answers, "sure ");
    EXPECT_FALSE(dialog.open());
}

TEST_F(MenuKitTest, ANoticeHasOnlyOkAndCancelAnswersNotSure) {
    bool heard = true;
    ConfirmDialog notice(stage, stage.front(), noticeOptions("Full", Language::english), [&](bool) {});
    EXPECT_FALSE(notice.cancelButton());
    ConfirmDialog question(stage, stage.front(), {.text = "Go?"}, [&](bool sure) { heard = sure; });
    EXPECT_TRUE(sendSyntheticTouch(question.cancelButton(), TouchPhase::ended));
    EXPECT_FALSE(heard);
}

TEST_F(MenuKitTest, ABarShowsItsShareFromTheLeft) {
    graphics.add("bar.png", {200, 20});
    MaskedBar bar(stage.assets(), "", "bar.png", {200, 20});
    struct Case {
        double part, whole, share;
    };
    for (const Case& c : {Case{20, 20, 1}, Case{5, 20, 0.25}, Case{30, 20, 1}, Case{-1, 20, 0}, Case{3, 0, 0}}) {
        bar.setShare(c.part, c.whole);
        EXPECT_DOUBLE_EQ(bar.share(), c.share) << c.part << "/" << c.whole;
    }
}

TEST_F(MenuKitTest, TheTeamChooserRefusesAnEmptyTeamAndChoosesOncePerOpening) {
    const Player player = [&] {
        Player p = playerWithTeams();
        p.currentteam = 2;
        return p;
    }();
    TeamChooser chooser(stage, stage.front(), player, Language::english);
    std::vector<int> chosen;
    chooser.open([&](int team) { chosen.push_back(team); }, [] {});
    EXPECT_EQ(chooser.shownTeam(), 2);
    EXPECT_TRUE(sendSyntheticTouch(chooser.fightButton(), TouchPhase::ended));
    EXPECT_TRUE(chosen.empty());  // Team 2 has no card: refused, nothing chosen.
    EXPECT_TRUE(chooser.isOpen());
    EXPECT_TRUE(sendSyntheticTouch(chooser.fightButton(), TouchPhase::cancelled));
    chooser.showTeam(3);  // Wraps round to team 1.
    EXPECT_EQ(chooser.shownTeam(), 1);
    EXPECT_TRUE(sendSyntheticTouch(chooser.fightButton(), TouchPhase::cancelled));
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(sendSyntheticTouch(chooser.fightButton(), TouchPhase::ended));
    EXPECT_TRUE(sendSyntheticTouch(chooser.fightButton(), TouchPhase::ended));
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_FALSE(chooser.isOpen());
}

TEST(WordsTest, FillPutsValuesInOrderAndLeavesSpareMarks) {
    EXPECT_EQ(fill("Team {} / {}", {"1", "2"}), "Team 1 / 2");
    EXPECT_EQ(fill("{} and {}", {"a"}), "a and {}");
}

}  // namespace
}  // namespace fivefold
