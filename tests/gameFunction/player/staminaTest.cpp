/*
 * Checks the two stored halves of stamina against each other: the points, and the second at which
 * they will be full again. Spending and setting move that time. The recount derives the points
 * back from it at 180 seconds a point.
 */
#include <gtest/gtest.h>

#include "gameFunction/player/stamina.h"
#include "support/moment.h"

namespace fivefold {
namespace {

using test::seconds;

constexpr UnixTime now = test::aMoment;
const GameSet gameSet = initGameSet();

TEST(Stamina, SpendingFromFullAndFromFilling) {
    Player player;
    player.stamintime = seconds(now);
    spendStamina(player, 2, now, gameSet);
    EXPECT_EQ(player.stamina, 18);
    // Two points from full cost 2 * 180 s less one, so 359; the next spending adds 180 - 1 = 179
    // to the time already set.
    EXPECT_EQ(player.stamintime, seconds(now) + 359);
    spendStamina(player, 1, now, gameSet);
    EXPECT_EQ(player.stamintime, seconds(now) + 359 + 179);
}

TEST(Stamina, TheRecountReadsTheClock) {
    struct Case {
        std::int64_t remaining;
        int stamina;
    };
    // Part of 180 s counts as a whole missing point: 181 s left means 2 missing and 18 held, and
    // 40 points' worth stops at 0. The stored 7 plays no part.
    for (const auto& [remaining, stamina] :
         {Case{180, 19}, Case{181, 18}, Case{1, 19}, Case{0, 20}, Case{-50, 20}, Case{180 * 40, 0}}) {
        Player player;
        player.stamina = 7;
        player.stamintime = seconds(now) + remaining;
        calculusPlayerEnerge(player, now, gameSet);
        EXPECT_EQ(player.stamina, stamina) << remaining;
        if (remaining <= 0) {
            EXPECT_EQ(player.stamintime, seconds(now));
        }
    }
}

TEST(Stamina, WhatFillsStaminaMovesTheFullTimeSoTheRecountAgrees) {
    for (const int value : {0, 5, 19, 20, 9999}) {
        Player player;
        player.stamina = 2;
        // 2 points held means 18 missing, so the starting state already agrees with the recount.
        player.stamintime = seconds(now) + 18 * 180 - 1;
        setStamina(player, value, now, gameSet);
        const int expected = std::min(value, player.maxstamina);
        EXPECT_EQ(player.stamina, expected);
        for (const int later : {0, 1, 100}) {
            Player recounted = player;
            calculusPlayerEnerge(recounted, now + std::chrono::seconds(later), gameSet);
            EXPECT_EQ(recounted.stamina, expected) << value << " after " << later << " s";
        }
    }
}

}  // namespace
}  // namespace fivefold
