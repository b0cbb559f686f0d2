/*
 * Settles raids for an account that owns one card and checks what the player gains. The fixture
 * builds the account and its team, and each test passes a battle result, drop rows and scripted
 * draws to the same settling call. Wins change the player in place and return a report, while a
 * loss returns nothing.
 */
#include <gtest/gtest.h>

#include "gameFunction/boss/raidResults.h"
#include "gameFunction/fight/battleCatalogue.h"
#include "gameFunction/fight/battleFixture.h"
#include "gameFunction/player/newEntries.h"

namespace fivefold {
namespace {

struct RaidResultsTest : testing::Test {
    RaidResultsTest() {
        player.language = Language::english;
        newCards(player, "c1", catalogue, gameSet);
        // The team is made from the account's cards, so the card has to be given first.
        cards = test::setTeam(player, catalogue, gameSet);
    }

    Catalogue catalogue = test::battleCatalogue();
    GameSet gameSet;
    Player player;
    std::vector<Fighter> cards;
    // Experience 1000, a multiplier of 2, the first bonus mat2 and no second one, then the boss
    // card c1 at a chance of 1.
    RaidStage stage{1000, 2, "mat2", "", "c1", 1};
};

TEST_F(RaidResultsTest, TheFirstWinOfAnAccountTakesThePrizeOnce) {
    const BattleResult won{true, false, false, 100, 10000};
    // Experience, the boss card's draw, the prize.
    test::ScriptedRandom first({1000, 1, 0});
    const auto r = settleRaid(player, cards, won, stage, {}, catalogue, gameSet, first, UnixTime{});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->firstWinPrize, "mat8");
    EXPECT_EQ(r->bossCard, "c1");  // A chance of 1 wins on the draws 0 and 1.
    // The account already owned c1, and the fallen one joins it as a second card.
    EXPECT_EQ(player.myCards.size(), 2u);
    EXPECT_TRUE(player.bossPassTime.value_or(false));
    // A draw of 2 is just past the chance of 1, so no card drops this time.
    test::ScriptedRandom second({1000, 2});
    const auto again = settleRaid(player, cards, won, stage, {}, catalogue, gameSet, second, UnixTime{});
    EXPECT_FALSE(again->firstWinPrize);
    EXPECT_FALSE(again->bossCard);
}

TEST_F(RaidResultsTest, ADropOfPossessionsRoundsUpAndALossGivesNothing) {
    const Drop drops[] = {{"boss", "mat1", 100, 500, 2000, 1}};
    // The 500 is the amount that the expected total below multiplies.
    test::ScriptedRandom random({1000, 0, 500, 100});
    const int mat1 = player.mat1;
    const auto r =
        settleRaid(player, cards, {true, false, true, 10, 80000}, stage, drops, catalogue, gameSet, random, UnixTime{});
    ASSERT_EQ(r->drops.size(), 1u);
    EXPECT_EQ(player.mat1, mat1 + 1700);  // 500 x 2 x 1.7.
    EXPECT_EQ(player.mat2, 1);            // No card fell.
    // Comparing the whole record shows that a loss leaves no field changed, whatever draws remain.
    const Player before = player;
    EXPECT_FALSE(settleRaid(player, cards, BattleResult{}, stage, drops, catalogue, gameSet, random, UnixTime{}));
    EXPECT_EQ(player, before);
}

TEST_F(RaidResultsTest, AWinWithNoMvpStillPaysAndTheCardsKeepTheirExperience) {
    // Nobody scored: no MVP, yet every card gains four times the experience and the record holds it.
    ASSERT_FALSE(theMvp(cards, gameSet));
    // Marks the first win as already taken, so no prize is due below.
    player.bossPassTime = true;
    const Player before = player;
    test::ScriptedRandom random({1000, 101});
    const auto r =
        settleRaid(player, cards, {true, true, false, 10, 0}, stage, {}, catalogue, gameSet, random, UnixTime{});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->mvp);
    EXPECT_EQ(r->stageExp, 1000);
    ASSERT_EQ(r->cards.size(), 1u);
    EXPECT_EQ(r->cards[0].gain, 4000);
    EXPECT_TRUE(r->cards[0].levelUp);
    // Level 1 needs 2078, level 2 needs 6233.
    const OwnedCard& card = player.myCards.front();
    EXPECT_EQ(card.lv, 2);
    // The rest after one level is 1922, short of the 6233 for the next, so the card stops at level
    // 2.
    EXPECT_DOUBLE_EQ(card.expValue, 4000 - 2078);
    EXPECT_EQ(player.mat2, before.mat2) << "a card fell: no first bonus";
    EXPECT_FALSE(r->firstWinPrize);
    EXPECT_EQ(std::tie(player.recordStage, player.recordMap, player.clearStage, player.playingStage),
              std::tie(before.recordStage, before.recordMap, before.clearStage, before.playingStage));
}

}  // namespace
}  // namespace fivefold
