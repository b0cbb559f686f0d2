/*
 * Runs the account and card rules on the shipped catalogue instead of the small one, so that a
 * change in the shipped data that breaks them shows up here.
 */
#include <gtest/gtest.h>

#include "gameFunction/player/cardStats.h"
#include "gameFunction/player/newEntries.h"
#include "gameFunction/player/newPlayer.h"
#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

const GameSet gameSet = initGameSet();

TEST(ShippedRules, ANewAccountFindsItsStartingCollection) {
    const auto player = initializePlayer("u1", "pw", UnixTime{}, {}, std::nullopt, test::shippedCatalogue(), gameSet);
    // An id missing from the catalogue adds no entry, so a short count here means that a starting
    // entry was not found.
    EXPECT_EQ(player.myCsp.size(), 3u);
    EXPECT_EQ(player.myStuff.size(), 2u);
    ASSERT_EQ(player.myCards.size(), 1u);
    EXPECT_EQ(player.myCards[0].id, "c91");
    EXPECT_EQ(player.myCards[0].name, "");
}

TEST(ShippedRules, TheFirstCardsFiguresAtLevel36) {
    Player player;
    const auto posId = newCards(player, "c1", test::shippedCatalogue(), gameSet);
    ASSERT_TRUE(posId);
    auto& card = player.myCards.front();
    card.lv = 36;
    cardConstitution(card, test::shippedCatalogue(), gameSet);
    // The same figures as in the small catalogue's test: 6 x 4800 + 3 x 672 = 30816.
    EXPECT_EQ(card.hp, 30816);
    EXPECT_EQ(card.damage, 744);
    const auto stars = cardStars(*test::shippedCatalogue().getCharAttr("c2", Language::english));
    EXPECT_EQ(stars, (StarRating{3, 3, 2}));
}

}  // namespace
}  // namespace fivefold
