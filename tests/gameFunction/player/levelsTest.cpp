/*
 * Checks the experience curves, the level-ups they cause for the player, and the damage factor
 * between properties. Both level-up functions take the progress within the current level, change
 * the player in place and refill stamina under different rules. Stamina is tied to stamintime, so
 * a refill has to settle both.
 */
#include <gtest/gtest.h>

#include "gameFunction/player/levels.h"
#include "gameFunction/player/stamina.h"
#include "support/moment.h"

namespace fivefold {
namespace {

using test::seconds;

constexpr UnixTime now = test::aMoment;
const GameSet gameSet = initGameSet();

TEST(LevelCurves, FollowTheirScales) {
    // The total grows with the square of the levels gained, reaching the full scale at level 39.
    // Level 1 needs 500000 / 38² = 346.26, raised to 347.
    EXPECT_EQ(playerExpCalculusAt(1, gameSet), (LevelExp{0, 347}));
    EXPECT_EQ(playerExpCalculusAt(39, gameSet).total, 500000);
    EXPECT_EQ(cardExpCalculus(0, 1, gameSet), (LevelExp{0, 2078}));  // 3000000 / 38² = 2077.56
    EXPECT_EQ(cardExpCalculus(1, 39, gameSet).total, 4500000);
    EXPECT_EQ(cardExpCalculus(5, 1, gameSet).need, 4848);  // Any other racetype takes the largest scale.
    for (int level = 1; level < 60; ++level) {
        EXPECT_LT(cardExpCalculus(0, level, gameSet).need, cardExpCalculus(2, level, gameSet).need);
    }
}

struct PlayerLevelTest : testing::Test {
    PlayerLevelTest() {
        player.stamina = 3;
        // Full stamina lies 17 x 180 - 1 = 3059 seconds ahead, which fits 17 of 20 points missing
        // at 180 seconds a point.
        player.stamintime = seconds(now) + 17 * 180 - 1;
    }

    int need(int level) const { return playerExpCalculusAt(level, gameSet).need; }

    Player player;
};

TEST_F(PlayerLevelTest, ABattleTurnsExperienceIntoLevels) {
    EXPECT_FALSE(playerExpCalculusInGame(player, 346, now, gameSet));
    EXPECT_EQ(player.maxexp, 347);
    EXPECT_EQ(player.stamina, 3);

    EXPECT_TRUE(playerExpCalculusInGame(player, 347, now, gameSet));
    EXPECT_EQ(player.lv, 2);
    EXPECT_EQ(player.exp, 0);
    EXPECT_EQ(player.maxexp, need(2));
    EXPECT_EQ(player.maxstamina, 20);  // Even levels refill but do not raise the maximum.
    EXPECT_EQ(player.stamina, 20);

    // One call can pass several levels: 2 and 3 are paid for in turn, 5 is left over, and reaching
    // the odd level 3 raises the maximum to 21.
    EXPECT_TRUE(playerExpCalculusInGame(player, need(2) + need(3) + 5, now, gameSet));
    EXPECT_EQ(player.lv, 4);
    EXPECT_EQ(player.exp, 5);
    EXPECT_EQ(player.maxstamina, 21);
}

TEST_F(PlayerLevelTest, TheLastLevelDropsWholeStepsOfExperience) {
    player.lv = 50;
    // Two whole needs are dropped and 100 stays. No level is gained, so stamina is not refilled
    // either.
    EXPECT_FALSE(playerExpCalculusInGame(player, 2 * need(50) + 100, now, gameSet));
    EXPECT_EQ(player.lv, 50);
    EXPECT_EQ(player.exp, 100);
    EXPECT_EQ(player.stamina, 3);
}

TEST_F(PlayerLevelTest, TheMenuRefillsOnlyOnOddLevels) {
    auto result = playerExpCalculus(player, 347, now, gameSet);
    // Level 2 counts as gained without a refill, unlike in a battle, where the same step fills
    // stamina to 20.
    EXPECT_TRUE(result.gained);
    EXPECT_FALSE(result.refilled);
    EXPECT_EQ(player.stamina, 3);
    result = playerExpCalculus(player, need(2), now, gameSet);
    EXPECT_TRUE(result.refilled);
    EXPECT_EQ(player.lv, 3);
    EXPECT_EQ(player.stamina, 21);
}

TEST_F(PlayerLevelTest, ARefillCannotBeTakenBackByTheRecount) {
    playerExpCalculusInGame(player, 347, now, gameSet);
    // With the old stamintime still 3058 seconds ahead, a recount would find 17 points missing
    // again and undo the refill.
    calculusPlayerEnerge(player, now + std::chrono::seconds(1), gameSet);
    EXPECT_EQ(player.stamina, player.maxstamina);
}

TEST(PropertyMultiplier, StrongWeakAndEven) {
    struct Case {
        int attacker, target;
        double expected;
    };
    // The strong pairs form a ring: 0 beats 2, 2 beats 1 and 1 beats 0, each for 1.5 times the
    // damage, and the reverse gives 0.75. Equal properties and values outside the ring, such as 3
    // or -1, leave it unchanged.
    for (const auto& [attacker, target, expected] :
         {Case{0, 2, 1500}, Case{2, 0, 750}, Case{1, 1, 1000}, Case{3, 0, 1000}, Case{1, 0, 1500}, Case{2, 1, 1500},
          Case{0, 1, 750}, Case{0, -1, 1000}}) {
        EXPECT_DOUBLE_EQ(fightingPropertyCalculus(attacker, target, 1000, gameSet), expected)
            << attacker << " on " << target;
    }
}

}  // namespace
}  // namespace fivefold
