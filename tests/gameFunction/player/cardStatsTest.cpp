/*
 * Checks how a card's battle figures follow from its base values, level, race and plus values, and
 * how its stars are rated. cardPreSet returns the figures for a chosen level as a separate value,
 * while cardConstitution writes those for the card's own level into the card.
 */
#include <gtest/gtest.h>

#include "gameFunction/player/cardStats.h"
#include "gameFunction/player/newEntries.h"
#include "support/smallCatalogue.h"

namespace fivefold {
namespace {

struct CardStatsTest : testing::Test {
    // The posId serves as a place in the list, which holds because nothing is removed here. The id
    // must be in the small catalogue, and the reference should not be used after another add.
    OwnedCard& add(const char* id) {
        const auto posId = newCards(player, id, catalogue, gameSet);
        return player.myCards.at(static_cast<std::size_t>(*posId - 1));
    }

    Catalogue catalogue = test::smallCatalogue();
    GameSet gameSet = initGameSet();
    Player player;
};

TEST_F(CardStatsTest, FiguresAtALevelAreWholeOnPaperAndNotOneMore) {
    struct Case {
        int lv;
        CardStats expected;
    };
    // Level 1 differs from the stored figures in damage and avoid; at 36 the growth is 2.4 exactly on paper.
    for (const auto& [lv, expected] : {
             Case{1, {2000, 280, 150, 12840, 310, 152, 237, 250}},
             Case{36, {4800, 672, 360, 30816, 744, 363, 567, 250}},
         }) {
        const auto stats = cardPreSet(add("c1"), lv, catalogue, gameSet);
        EXPECT_EQ(stats.hp, expected.hp) << lv;
        EXPECT_EQ(stats.damage, expected.damage) << lv;
        EXPECT_EQ(stats.avoid, expected.avoid) << lv;
        EXPECT_EQ(stats.crit, expected.crit) << lv;
        EXPECT_EQ(stats.hitCorrect, expected.hitCorrect) << lv;
        EXPECT_DOUBLE_EQ(stats.inGameVIT, expected.inGameVIT) << lv;
    }
}

TEST_F(CardStatsTest, PlusValuesAndRaceChangeTheFigures) {
    auto& card = add("c1");
    card.hpPlus = 100;
    card.atkPlus = 20;
    card.hitPlus = 7;
    card.vitPlus = 100;
    const auto stats = cardPreSet(card, 1, catalogue, gameSet);
    // The 100 of vitPlus count six times in hp, while the 100 of hpPlus count once.
    EXPECT_EQ(stats.hp, 12840 + 600 + 100);
    EXPECT_EQ(stats.damage, 310 + 20);
    EXPECT_EQ(stats.hitCorrect, 257);

    const auto& other = add("c91");  // racetype 1 grows by 0.05 a level.
    EXPECT_DOUBLE_EQ(cardPreSet(other, 11, catalogue, gameSet).inGamePOW, 300 * 1.5);
}

TEST_F(CardStatsTest, RecountingTwiceChangesNothingAndThePreviewLeavesTheCard) {
    auto& card = add("c1");
    card.lv = 36;
    card.hitPlus = 5;
    const auto before = card;
    const auto preview = cardPreSet(card, 10, catalogue, gameSet);
    EXPECT_EQ(card, before);
    // Counting again must start from the base values: if hitPlus were added to the stored figure,
    // the second call would give 260 instead of 255.
    cardConstitution(card, catalogue, gameSet);
    cardConstitution(card, catalogue, gameSet);
    EXPECT_EQ(card.hitCorrect, 255);
    EXPECT_EQ(card.hp, 30816);
    EXPECT_LT(preview.hp, card.hp);
}

TEST(CardStars, RateTheLevelOneFiguresUpToFive) {
    CardRecord record;
    record.inGameVIT = 2200;
    record.inGamePOW = 400;
    record.inGameAGI = 320;
    EXPECT_EQ(cardStars(record), (StarRating{3, 3, 2}));
    record.inGameVIT = 999.5;  // Raised to 1000 first.
    // The rating stops at five stars however large the figure, and a figure of 0 still earns one.
    record.inGamePOW = 90000;
    record.inGameAGI = 0;
    EXPECT_EQ(cardStars(record), (StarRating{2, 5, 1}));
}

}  // namespace
}  // namespace fivefold
