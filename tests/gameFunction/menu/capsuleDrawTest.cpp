/*
 * Checks paying soul for a random card, with the chances rigged so that the card is known
 * beforehand. A draw has to pass the soul price, the room in the box and the catalogue lookup
 * before the player record changes. The refusal tests compare the whole record with a copy taken
 * just before the call, so even a partial payment would show.
 */
#include <vector>

#include "gameFunction/menu/capsuleDraw.h"
#include "gameFunction/player/ownedLists.h"
#include "menu/menuFixture.h"
#include "support/scriptedRandom.h"
#include "support/smallCatalogue.h"

namespace fivefold {
namespace {

/// Server chances that leave only card `no` in every pool.
std::vector<int> onlyCard(int no) {
    std::vector<int> chances(92, 0);
    // Card numbers count from 1 and the vector from 0: card 21 sits at index 20. `no` has to lie
    // within 1 to 92.
    chances[no - 1] = 100;
    return chances;
}

struct CapsuleDrawTest : test::MenuTest {
    test::ScriptedRandom random;
};

TEST_F(CapsuleDrawTest, ADrawPaysAddsAndHoldsTheCardByPosId) {
    player.mat3 = 5;
    const auto chances = onlyCard(21);
    const auto draw = drawCapsule(player, chances, random, catalogue, gameSet);
    EXPECT_EQ(draw.outcome, CapsuleDraw::Outcome::drawn);
    EXPECT_EQ(draw.cardId, "c21");
    EXPECT_TRUE(draw.rare);
    EXPECT_EQ(player.mat3, 0);
    EXPECT_EQ(player.mat3Cal.capsule, 1);
    EXPECT_EQ(player.capsuleCard, "c21");
    resortData(player.myCards, 3);  // The details page finds it whatever the order.
    ASSERT_TRUE(findCards(player, draw.posId));
    EXPECT_EQ(player.myCards[*findCards(player, draw.posId)].id, "c21");

    player.mat3 = 5;
    const auto chances2 = onlyCard(1);
    EXPECT_FALSE(drawCapsule(player, chances2, random, catalogue, gameSet).rare);
}

TEST_F(CapsuleDrawTest, RefusalsChangeNothing) {
    struct Case {
        int soul;
        int cards;
        CapsuleDraw::Outcome outcome;
    };
    // The field `cards` is bound as `cardBox`: it is the size of the box, not the cards held. The
    // new account holds one card, so sizes 1 and 0 both leave no room.
    for (const auto& [soul, cardBox, outcome] :
         {Case{4, 50, CapsuleDraw::Outcome::noSoul}, Case{5, 1, CapsuleDraw::Outcome::boxFull},
          Case{99, 0, CapsuleDraw::Outcome::boxFull}}) {
        player.mat3 = soul;
        player.cardBox = cardBox;
        const Player before = player;
        EXPECT_EQ(drawCapsule(player, {}, random, catalogue, gameSet).outcome, outcome);
        EXPECT_EQ(player, before);
    }
}

TEST_F(CapsuleDrawTest, SoulIsPaidOnlyForACardThatExists) {
    player.mat3 = 5;
    const Player before = player;
    const auto small = test::smallCatalogue();  // It lacks c5.
    const auto chances = onlyCard(5);
    // The 5 soul cover the price, so only the failed lookup can stop this draw.
    const auto draw = drawCapsule(player, chances, random, small, gameSet);
    EXPECT_EQ(draw.outcome, CapsuleDraw::Outcome::noCard);
    EXPECT_EQ(player, before);
}

TEST(CapsuleBoxTest, TheBoxHasRoomBelowItsSize) {
    Player player;
    player.cardBox = 2;
    player.myCards.resize(1);
    EXPECT_TRUE(capsuleBoxHasRoom(player));
    player.myCards.resize(2);
    EXPECT_FALSE(capsuleBoxHasRoom(player));
}

}  // namespace
}  // namespace fivefold
