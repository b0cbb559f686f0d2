#include <gtest/gtest.h>

#include "gameFunction/fight/battle.h"
#include "gameFunction/fight/stageNumbers.h"

namespace fivefold {
namespace {

TEST(FormulaTest, ALevelOneCardHasItsBaseValues) {
    const Fighter card = cardFighter({2000, 280, 150});
    EXPECT_EQ(card.hp, 12840);
    EXPECT_EQ(card.maxHp, 12840);
    EXPECT_EQ(card.damage, 310);
    EXPECT_EQ(card.avoid, 152);
    EXPECT_EQ(card.crit, 237);
}

}  // namespace
}  // namespace fivefold
