#include <gtest/gtest.h>

#include "gameFunction/player/player.h"
#include "gameScene/shared/menuKit/confirmDialog.h"
#include "gameScene/shared/menuKit/maskedBar.h"
#include "gameScene/shared/menuKit/rowList.h"
#include "gameScene/shared/menuKit/teamChooser.h"
#include "gameScene/shared/menuKit/tileGrid.h"
#include "gameScene/shared/menuKit/words.h"
#include "stageFixture.h"
#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

struct MenuKitTest : testing::Test, test::StageFixture {
    MenuKitTest() {
        for (const char* file :
             {"appDownload/menu/sure.png", "appDownload/menu/surep.png", "appDownload/menu/cancel.png",
              "appDownload/menu/cancelp.png", "button/sure.png", "button/surep.png",
              "appDownload/cardInformation/return.png", "appDownload/cardInformation/returnpress.png"})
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

// The touches just after an answer, such as a double click's second click, are spent where the dialog stood.
TEST_F(MenuKitTest, ADialogAnswersOnceAndOnlyForARelease) {
    std::string answers;
    auto beneath = stage.front().add(
        makeButton(stage.assets(), "button/sure.png", "button/surep.png", "beneath", [&](const TouchEvent& event) {
            if (event.phase == TouchPhase::ended) answers += "beneath ";
            return true;
        }));
    beneath->setPosition({342, 662});
    ConfirmDialog dialog(stage, stage.front(), {.text = "Spend 5 stamina?"},
                         [&](bool sure) { answers += sure ? "sure " : "cancel "; });
    frames(20);  // Faded in.
    const Point sure{dialog.sureButton()->x, dialog.sureButton()->y};
    touch(TouchPhase::began, sure);
    touch(TouchPhase::moved, {sure.x, sure.y + 300});
    touch(TouchPhase::ended, {sure.x, sure.y + 300});  // Slid off: a cancelled press.
    EXPECT_EQ(answers, "");
    EXPECT_TRUE(dialog.open());
    ASSERT_EQ(sure, (Point{342, 662}));
    tap(sure);
    frames(2);
    tap(sure);  // The second tap finds the dialog gone, and is spent.
    EXPECT_EQ(answers, "sure ");
    EXPECT_FALSE(dialog.open());
    frames(15);
    tap(sure);  // A moment later what lies beneath takes touches again.
    EXPECT_EQ(answers, "sure beneath ");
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

TEST_F(MenuKitTest, ABarCountsUpAThousandAMillisecondAndANewCountStopsTheOld) {
    graphics.add("bar.png", {200, 20});
    MaskedBar bar(stage.assets(), "", "bar.png", {200, 20});
    Scheduler scheduler;
    bar.countUp(scheduler, 2500, 5000);
    std::vector<double> shares;
    for (int ms = 0; ms < 4; ++ms) {
        scheduler.advance(Millis(ms == 0 ? 0 : 1));  // The first step comes at once, then one a millisecond.
        shares.push_back(bar.share());
    }
    EXPECT_EQ(shares, (std::vector<double>{0.2, 0.4, 0.5, 0.5}));
    bar.countUp(scheduler, 0, 5000);  // No experience: one step, an empty bar.
    scheduler.advance(Millis(5));
    EXPECT_DOUBLE_EQ(bar.share(), 0);
    bar.countUp(scheduler, 4000, 5000);
    bar.countUp(scheduler, 1000, 5000);
    scheduler.advance(Millis(10));
    EXPECT_DOUBLE_EQ(bar.share(), 0.2);
}

// Turning to a team makes it the battle team; the arrows stop at the first and the last team.
TEST_F(MenuKitTest, TheTeamChooserStaysOpenOnARefusalAndChoosesOncePerTap) {
    Player player = playerWithTeams();
    player.currentteam = 2;
    TeamChooser chooser(stage, stage.front(), test::shippedCatalogue(), player, Language::english);
    std::vector<int> chosen;
    bool accept = false;
    chooser.open(
        [&](int team) {
            chosen.push_back(team);
            EXPECT_FALSE(chooser.isOpen());  // Closed before the launch is asked for.
            return accept;
        },
        [] {});
    EXPECT_EQ(chooser.shownTeam(), 2);
    EXPECT_TRUE(sendSyntheticTouch(chooser.fightButton(), TouchPhase::cancelled));
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(sendSyntheticTouch(chooser.fightButton(), TouchPhase::ended));
    EXPECT_TRUE(chooser.isOpen());  // Refused: still there, on the same team.
    EXPECT_EQ(chooser.shownTeam(), 2);
    EXPECT_FALSE(chooser.arrow(true)->visible);  // The last team: no way on.
    EXPECT_TRUE(sendSyntheticTouch(chooser.arrow(false), TouchPhase::ended));
    EXPECT_EQ(chooser.shownTeam(), 1);
    EXPECT_EQ(player.currentteam, 1);
    EXPECT_FALSE(chooser.arrow(false)->visible);
    EXPECT_TRUE(chooser.arrow(true)->visible);
    chooser.showTeam(3);  // Held to the teams there are.
    EXPECT_EQ(chooser.shownTeam(), 2);
    const auto swipe = [&](double fromX, double toX) {
        touch(TouchPhase::began, {fromX, 600});
        touch(TouchPhase::moved, {(fromX + toX) / 2, 600});
        touch(TouchPhase::ended, {toX, 600});
    };
    frames(40);
    swipe(150, 400);  // To the right: the team before, the pages sliding after the finger.
    EXPECT_EQ(chooser.shownTeam(), 1);
    EXPECT_EQ(player.currentteam, 1);
    EXPECT_TRUE(chooser.pages()->moving());
    frames(40);
    EXPECT_DOUBLE_EQ(chooser.pages()->offset().x, 0);
    swipe(300, 200);  // Less than a quarter of a page: back to where it was.
    frames(40);
    EXPECT_EQ(chooser.shownTeam(), 1);
    EXPECT_DOUBLE_EQ(chooser.pages()->offset().x, 0);
    swipe(400, 150);
    frames(40);
    EXPECT_EQ(chooser.shownTeam(), 2);
    EXPECT_DOUBLE_EQ(chooser.pages()->offset().x, -430);
    chooser.showTeam(1);
    accept = true;
    EXPECT_TRUE(sendSyntheticTouch(chooser.fightButton(), TouchPhase::ended));
    EXPECT_TRUE(sendSyntheticTouch(chooser.fightButton(), TouchPhase::ended));
    EXPECT_EQ(chosen, (std::vector<int>{2, 1}));
    EXPECT_FALSE(chooser.isOpen());
}

TEST_F(MenuKitTest, TheTeamChoiceRowsShowAbilitiesFirstAndSkillsAfterTheToggle) {
    Player player = playerWithTeams();
    player.myCards[0].id = "c1";
    player.currentteam = 1;
    const Catalogue& catalogue = test::shippedCatalogue();
    const auto card = catalogue.getCharAttr("c1", Language::english);
    ASSERT_TRUE(card);
    TeamChooser chooser(stage, stage.front(), catalogue, player, Language::english);
    chooser.open([](int) { return false; }, [] {});
    EXPECT_EQ(chooser.rowHeading(0)->text(), catalogue.getAbiliesAttr(card->passiveSkill, Language::english)->name);
    EXPECT_EQ(chooser.rowHeading(1)->text(), "");  // An empty slot.
    EXPECT_TRUE(sendSyntheticTouch(chooser.skillToggle(), TouchPhase::ended));
    EXPECT_EQ(chooser.rowHeading(0)->text(), catalogue.getSkillAttr(card->activeSkill, Language::english)->name);
    chooser.close();
    chooser.open([](int) { return false; }, [] {});
    EXPECT_FALSE(chooser.showsSkills());
}

TEST_F(MenuKitTest, ARowListAndATileGridTellTheTappedIndexAndScrollOnADrag) {
    std::vector<std::size_t> tapped;
    RowList list(stage, stage.front(), {0, 100, 400, 300}, 100);
    list.setRows(
        10,
        [&](std::size_t) {
            return card({0, 0});
        },
        [&](std::size_t i) { tapped.push_back(i); });
    tap({200, 260});  // The second row: 100 + 100 to 100 + 200 on screen, 50 tall.
    touch(TouchPhase::began, {200, 350});
    touch(TouchPhase::moved, {200, 300});
    touch(TouchPhase::moved, {200, 200});
    touch(TouchPhase::ended, {200, 200});
    frames(60);
    EXPECT_LT(list.view()->offset().y, 0);
    // Three tiles 100 apart to a row, rows 80 apart, the first centred at (50, 50) of a grid whose top left lies at
    // (0, 500).
    auto grid =
        stage.front().add(std::make_shared<TileGrid>(stage, stage.assets(), 300, GridLayout{3, 100, 80, {50, 50}}));
    grid->setPosition({0, 500});
    std::vector<GridEntry> entries(5);
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = {.posId = static_cast<int>(i) + 100, .picture = "card.png"};
    entries[1].dimmed = true;
    grid->show(entries);
    grid->onPick = [&](int posId) { tapped.push_back(static_cast<std::size_t>(posId)); };
    frames(1);
    tap({250, 650});  // Second line, third column: none there (tile 5 of 5 is the second of that line).
    tap({150, 650});
    tap({150, 550});  // Dimmed: picks nothing.
    EXPECT_TRUE(sendSyntheticTouch(grid->tile(0), TouchPhase::ended));
    EXPECT_EQ(tapped, (std::vector<std::size_t>{1, 104, 100}));
}

TEST(WordsTest, FillPutsValuesInOrderAndLeavesSpareMarks) {
    EXPECT_EQ(fill("Team {} / {}", {"1", "2"}), "Team 1 / 2");
    EXPECT_EQ(fill("{} and {}", {"a"}), "a and {}");
}

}  // namespace
}  // namespace fivefold
