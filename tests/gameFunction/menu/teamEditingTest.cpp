/*
 * Drives team editing through its whole cycle: a start call returns a TeamEdit, markedSlots tells
 * which slots it offers, and touchSlot carries it out on the current team. A team holds five
 * posIds with -1 for an empty slot, and slots count from 1, so slot 2 is element 1. The edit and
 * the player are separate values, so the player may change between start and touch; touchSlot
 * therefore has to check the edit against the player as it is at that moment.
 */
#include "gameFunction/menu/teamEditing.h"
#include "menu/menuFixture.h"

namespace fivefold {
namespace {

using Mode = TeamEdit::Mode;

struct TeamEditingTest : test::MenuTest {
    TeamEditingTest() {
        second = card("c1");
        third = card("c2");
        player.team["t1"] = {1, second, -1, -1, -1};
    }

    const Team& team() { return player.team.at("t1"); }

    int second = 0;
    int third = 0;
};

TEST_F(TeamEditingTest, PlacingPutsACardThatTheTeamLacksIntoTheTouchedSlot) {
    EXPECT_EQ(startPlacing(player, second), TeamEdit{});  // Already in the team: nothing is marked.
    auto edit = startPlacing(player, third);
    EXPECT_EQ(edit.mode, Mode::place);
    EXPECT_EQ(markedSlots(player, edit), (std::array{true, true, true, true, true}));
    EXPECT_EQ(touchSlot(player, edit, 2), TeamTouch::changed);  // Into a filled slot: its card leaves.
    EXPECT_EQ(team(), (Team{1, third, -1, -1, -1}));
    EXPECT_EQ(edit, TeamEdit{});
    // The change above used the edit up: one start allows one change.
    EXPECT_EQ(touchSlot(player, edit, 3), TeamTouch::noChange);
}

TEST_F(TeamEditingTest, ACardInAnotherTeamCanBePlacedAsWell) {
    auto edit = startPlacing(player, third);
    // The card joins t2 after the edit has begun, and the touch still succeeds, because a card's
    // place in another team is no duplicate.
    player.team["t2"] = {third, -1, -1, -1, -1};
    ASSERT_EQ(touchSlot(player, edit, 5), TeamTouch::changed);
    EXPECT_EQ(team()[4], third);
    EXPECT_EQ(player.team.at("t2")[0], third);
}

TEST_F(TeamEditingTest, SwappingExchangesOrMovesAndItsOwnSourceChangesNothing) {
    auto edit = startSwapping(player, 1);
    EXPECT_EQ(touchSlot(player, edit, 1), TeamTouch::noChange);
    edit = startSwapping(player, 1);
    ASSERT_EQ(touchSlot(player, edit, 4), TeamTouch::changed);  // Onto an empty slot: a move.
    EXPECT_EQ(team(), (Team{-1, second, -1, 1, -1}));
    // From {-1, second, -1, 1, -1}, slots 2 and 4 are both filled, so their two cards trade
    // places.
    edit = startSwapping(player, 2);
    ASSERT_EQ(touchSlot(player, edit, 4), TeamTouch::changed);
    EXPECT_EQ(team(), (Team{-1, 1, -1, second, -1}));
    EXPECT_EQ(startSwapping(player, 1), TeamEdit{});  // Empty slots start nothing.
}

TEST_F(TeamEditingTest, RemovingNeverLeavesATeamWithoutACard) {
    auto edit = startRemoving(player);
    EXPECT_EQ(markedSlots(player, edit), (std::array{true, true, false, false, false}));
    EXPECT_EQ(touchSlot(player, edit, 3), TeamTouch::noChange);
    edit = startRemoving(player);
    ASSERT_EQ(touchSlot(player, edit, 1), TeamTouch::changed);
    edit = startRemoving(player);
    const Player before = player;
    // Slot 1 was emptied above, so slot 2 holds the last card; the refusal must leave the whole
    // player as it was and still end the mode.
    EXPECT_EQ(touchSlot(player, edit, 2), TeamTouch::refused);
    EXPECT_EQ(player, before);
    EXPECT_EQ(edit, TeamEdit{});
}

TEST_F(TeamEditingTest, AModeLeftBehindActsOnNothing) {
    // Begun on team 1, then the player paged to team 2.
    auto edit = startPlacing(player, third);
    setCurrentTeam(player, 2);
    EXPECT_EQ(markedSlots(player, edit), (std::array<bool, 5>{}));
    const Player paged = player;
    EXPECT_EQ(touchSlot(player, edit, 2), TeamTouch::noChange);
    EXPECT_EQ(player, paged);
    setCurrentTeam(player, 1);

    // A swap whose source was changed meanwhile: the exchange would drop or double a card.
    edit = startSwapping(player, 2);
    auto place = startPlacing(player, third);
    ASSERT_EQ(touchSlot(player, place, 2), TeamTouch::changed);
    const Player placed = player;
    // The swap began when slot 2 held second, but that slot now holds third, so the remembered
    // source no longer fits.
    EXPECT_EQ(touchSlot(player, edit, 1), TeamTouch::noChange);
    EXPECT_EQ(player, placed);

    // A place whose card reached the team meanwhile.
    place = startPlacing(player, second);
    // Two edits for one card: second left the team above, so both may start, and the first to land
    // in slot 3 makes the other a duplicate.
    auto other = startPlacing(player, second);
    ASSERT_EQ(touchSlot(player, other, 3), TeamTouch::changed);
    EXPECT_EQ(touchSlot(player, place, 4), TeamTouch::refused);
    EXPECT_EQ(team(), (Team{1, third, second, -1, -1}));
}

TEST_F(TeamEditingTest, TheCurrentTeamStaysWithinTheTeams) {
    // Out of range numbers are clamped to the nearer end, 7 to 2 and 0 to 1.
    setCurrentTeam(player, 7);
    EXPECT_EQ(player.currentteam, 2);
    setCurrentTeam(player, 0);
    EXPECT_EQ(player.currentteam, 1);
}

}  // namespace
}  // namespace fivefold
