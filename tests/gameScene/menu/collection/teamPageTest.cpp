/*
 * Edits teams through a TeamPage by touch and checks the player's stored teams, the page's edit
 * mode and the calls of its two hooks. An edit starts at a tile, the pop-up or a slot, which sets
 * a mode; a touch on a slot then carries it out. The mode and its markers belong to one team,
 * while paging changes currentteam and the slots that take touches. Timing matters: the frames run
 * between touches tell a tap from a long press and let a page turn finish.
 */
#include <gtest/gtest.h>

#include "gameFunction/player/ownedLists.h"
#include "gameScene/menu/collection/teamPage.h"
#include "menu/menuFixture.h"
#include "stageFixture.h"

namespace fivefold {
namespace {

struct TeamPageTest : testing::Test, test::StageFixture, test::MenuRecord {
    TeamPageTest() {
        for (const char* file :
             {"appDownload/teammenu/list/choose.png", "appDownload/teammenu/list/choosepress.png",
              "appDownload/teammenu/list/check.png", "appDownload/teammenu/list/checkpress.png",
              "appDownload/teammenu/list/cancel.png", "appDownload/teammenu/list/cancelpress.png",
              "appDownload/teammenu/teamleft.png", "appDownload/teammenu/teamleftp.png",
              "appDownload/teammenu/teamright.png", "appDownload/teammenu/teamrightp.png",
              "appDownload/teammenu/listzone/remove.png", "appDownload/teammenu/listzone/removep.png"})
            graphics.add(file, {100, 56});
        for (const char* file : {"appDownload/teammenu/marker.png"}) graphics.add(file, {88, 88});
        graphics.add("appDownload/teammenu/noteam.png", {90, 90});
        for (int n = 0; n <= 200; ++n) {  // Every card's slot picture, a tall portrait, and its list picture.
            graphics.add("appDownload/teammenu/teamzone/c" + std::to_string(n) + ".png", {110, 180});
            graphics.add("appDownload/teammenu/listzone/c" + std::to_string(n) + ".png", {100, 100});
        }
        spare = MenuRecord::card("c1");
    }

    // Built on the first call, so a test can still change the player before it; later calls return
    // the same page.
    TeamPage& page() {
        if (!page_)
            page_.emplace(stage, stage.front(), stage.front(), player, catalogue, Language::english,
                          TeamPage::Hooks{.details = [this](int posId) { details.push_back(posId); },
                                          .changed = [this] { ++changes; }});
        return *page_;
    }
    // Slots count from 1 while the stored team counts from 0: slot 3 is team.at("t1")[2]. The slot
    // is looked up afresh, so the point follows the team now shown.
    Point slotAt(int n) { return page().slot(n)->contentBounds().centre(); }
    void press(const Handle<PushButton>& button) {
        ASSERT_TRUE(button);
        tap(button->contentBounds().centre());
        frames(3);
    }
    void tapCard(int posId) {
        page();  // Built first: the page shows the cards in their sort order.
        // Tile 0 is the remove tile, so each owned card stands one further on: the card that
        // findCards puts at 4 is tile 5. The position is read without a check, so posId must be
        // removeTile or a card the player owns.
        const auto index = posId == TeamPage::removeTile ? 0 : static_cast<std::size_t>(*findCards(player, posId)) + 1;
        // tileCentre is relative to the grid; adding the grid's y brings the point onto the stage.
        tap(page().grid().tileCentre(index) + Point{0, page().grid().y});
    }

    int spare = 0;
    std::optional<TeamPage> page_;
    std::vector<int> details;
    int changes = 0;
};

TEST_F(TeamPageTest, AChosenCardGoesIntoTheSlotTouchedAndTheMarkersHide) {
    tapCard(spare);
    press(page().popUp().button(0));  // Choose.
    ASSERT_TRUE(page().marked(3));
    touch(TouchPhase::began, slotAt(3));
    touch(TouchPhase::ended, slotAt(3));
    EXPECT_EQ(player.team.at("t1")[2], spare);
    EXPECT_EQ(changes, 1);
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(page().marked(n)) << n;
    EXPECT_EQ(page().edit(), TeamEdit{});
}

TEST_F(TeamPageTest, ASlideOnTheStripTurnsToTheNextTeamWhoseSlotsThenEdit) {
    const Handle<TeamSlot> first = page().slot(3);
    const Point from = slotAt(3);
    touch(TouchPhase::began, from);
    // Moves of 50, 100, 150 and 200 to the left, as a finger slides, rather than one jump to the
    // release point.
    for (int step = 1; step <= 4; ++step) touch(TouchPhase::moved, from - Point{50.0 * step, 0});
    touch(TouchPhase::ended, from - Point{200, 0});
    EXPECT_EQ(player.currentteam, 2);
    EXPECT_EQ(page().title(), "2/2");
    // About 667 ms, longer than the 500 ms turn, so the slot positions are read with the strip at
    // rest.
    frames(40);
    EXPECT_EQ(slotAt(3), from);  // Team 2's slots now stand where team 1's stood.
    EXPECT_NE(page().slot(3), first);
    EXPECT_TRUE(page().slot(3)->onTouch);
    EXPECT_FALSE(first->onTouch);  // Only the shown team's slots edit.
}

TEST_F(TeamPageTest, PagingKeepsTheModeWithItsTeamAndTheArrowsFollowIt) {
    tapCard(spare);
    press(page().popUp().button(0));
    press(page().arrow(true));
    EXPECT_EQ(player.currentteam, 2);
    EXPECT_EQ(page().title(), "2/2");
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(page().marked(n)) << n;  // Team 2 was never marked.
    EXPECT_FALSE(page().arrow(true)->visible);                         // Held to the last team.
    press(page().arrow(false));
    frames(40);  // The view turns back in 500 ms.
    EXPECT_EQ(player.currentteam, 1);
    ASSERT_TRUE(page().marked(3));  // Team 1's markers are back, and its mode still places.
    touch(TouchPhase::began, slotAt(3));
    touch(TouchPhase::ended, slotAt(3));
    EXPECT_EQ(player.team.at("t1")[2], spare);
    EXPECT_EQ(changes, 1);
}

TEST_F(TeamPageTest, ALongPressShowsTheCardAndEndsWithItsTouch) {
    page();
    touch(TouchPhase::began, slotAt(1));
    frames(20);
    touch(TouchPhase::ended, slotAt(1));  // Released before 600 ms: a tap, which starts a swap.
    // Waits past the 600 ms mark counted from the first touch, to show that the release ended the
    // long-press wait.
    frames(40);
    EXPECT_TRUE(details.empty());
    EXPECT_EQ(page().edit().mode, TeamEdit::Mode::swap);
    // Clears the swap just begun, so that the next touch on the slot starts from no mode.
    page().reset();
    touch(TouchPhase::began, slotAt(1));
    frames(40);
    ASSERT_EQ(details, std::vector{player.team.at("t1")[0]});
    touch(TouchPhase::ended, slotAt(1));  // The release after a long press swaps nothing.
    EXPECT_EQ(page().edit().mode, TeamEdit::Mode::none);
    const Point removeTile = page().grid().tileCentre(0) + Point{0, page().grid().y};
    touch(TouchPhase::began, removeTile);
    frames(40);  // The remove tile held acts as tapped.
    touch(TouchPhase::ended, removeTile);
    EXPECT_EQ(page().edit().mode, TeamEdit::Mode::remove);
    EXPECT_TRUE(page().marked(1));
}

TEST_F(TeamPageTest, TheLastCardCannotBeRemoved) {
    tapCard(TeamPage::removeTile);
    ASSERT_TRUE(page().marked(1));
    touch(TouchPhase::began, slotAt(1));
    touch(TouchPhase::ended, slotAt(1));
    // The mode is remove and the slot is marked, yet the card stays and the changed hook is not
    // called.
    EXPECT_NE(player.team.at("t1")[0], emptyPosition);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace fivefold
