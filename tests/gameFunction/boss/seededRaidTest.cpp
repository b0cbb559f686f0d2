/*
 * Plays thirty seeded raids between random teams and random shipped bosses and checks that each
 * one ends with finite numbers. One generator feeds every choice in turn, from the boss to the
 * taps during the battle, so a seed replays its whole raid.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "gameDataSet/support/shippedCatalogue.h"
#include "gameFunction/boss/raidChallenge.h"
#include "gameFunction/boss/raidRules.h"
#include "gameFunction/boss/raidTables.h"
#include "gameFunction/pvp/opponentTeam.h"
#include "gameFunction/pvp/randomTeams.h"

namespace fivefold {
namespace {

// Measured on the battle's own clock, so an endless fight fails the test instead of hanging it.
constexpr Millis limit = 30min;

TEST(SeededRaidTest, RaidsAgainstAnyShippedBossAtAnyLevelEnd) {
    const Catalogue& catalogue = test::shippedCatalogue();
    const auto& cards = catalogue.tables().characters[2];
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SeededRandom random(seed);
        // Starting at 1 skips the first key, and stopping at size - 1 keeps the iterator before
        // the end.
        const auto& key = std::next(cards.begin(), random.between(1, static_cast<int>(cards.size()) - 1))->first;
        // Drops the key's letter, since the parser takes "12,35" and not "c12,35".
        const auto boss =
            raidBossOf(key.substr(1) + "," + std::to_string(random.between(1, highestBossLevel)), catalogue);
        if (!boss) continue;  // The empty card.
        const RaidStage stage = bossStageSet(boss->card, boss->level, random);
        const auto team = test::randomTeam(catalogue, random);
        Battle battle(raidRules(), setHisPvpTeam(team, catalogue, GameSet{}), {bossFighter(stage, catalogue, random)},
                      random, raidOpponent());
        battle.start();
        while (!battle.finished() && battle.now() < limit) {
            battle.advance(Millis(1000.0 / 60));
            // At 60 frames a second this taps about once a second.
            if (random.between(1, 60) == 1) battle.tap(random.between(0, 4));
            battle.takeEvents();
        }
        EXPECT_TRUE(battle.finished()) << "seed " << seed << ": " << boss->card << " at " << boss->level;
        EXPECT_TRUE(std::isfinite(battle.side(Side::theirs).fighters[0].hp)) << seed;
    }
}

}  // namespace
}  // namespace fivefold
