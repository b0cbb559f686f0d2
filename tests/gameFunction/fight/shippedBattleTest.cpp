#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "gameFunction/fight/enemyTriggers.h"
#include "gameFunction/fight/sampleBattles.h"
#include "gameFunction/fight/stageSetup.h"
#include "gameFunction/player/newEntries.h"
#include "gameFunction/player/newPlayer.h"
#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

/// Five shipped cards at a level, each with its own possession when the catalogue has one of that number.
Player playerWith(int level, const Catalogue& catalogue, const GameSet& gameSet) {
    Player player;
    player.language = Language::english;
    Team team{};
    for (int i = 0; i < 5; ++i) {
        const auto posId = newCards(player, "c" + std::to_string(1 + 17 * i), catalogue, gameSet);
        team[static_cast<std::size_t>(i)] = posId.value_or(emptyPosition);
        if (posId) {
            player.myCards.back().lv = level;
            player.myCards.back().csp = "csp" + std::to_string(1 + i);
        }
    }
    player.team["t1"] = team;
    return player;
}

/// Every stage of the shipped catalogue, fought by a middling team under random taps, ends with finite numbers.
TEST(ShippedBattleTest, EveryStageEnds) {
    const Catalogue& catalogue = test::shippedCatalogue();
    const GameSet gameSet = initGameSet();
    const Player player = playerWith(20, catalogue, gameSet);
    std::set<std::string> stages;
    for (const auto& [key, placed] : catalogue.tables().stageEnemies[2]) stages.insert(placed.battlestage);
    ASSERT_FALSE(stages.empty());
    int won = 0;
    std::uint64_t seed = 0;
    for (const std::string& stage : stages) {
        SeededRandom random(++seed);
        Battle battle(stageRules(stageNumber(stage)), setMyFightingTeam(player, 1, catalogue, gameSet),
                      enemyTeamStageSet(stage, catalogue, Language::english), random,
                      std::make_unique<EnemyTriggers>());
        test::SampleMaker taps(seed);
        test::play(battle, taps.taps(30min), 60, 30min);
        EXPECT_TRUE(battle.finished()) << stage;
        for (Side side : {Side::mine, Side::theirs}) {
            for (const Fighter& f : battle.side(side).fighters) EXPECT_TRUE(std::isfinite(f.hp)) << stage;
        }
        won += battle.result().won;
    }
    EXPECT_GT(won, 0);  // A team of level 20 wins the early stages.
}

/// The tutorial's first battle: a new account's lone level-1 card wins m01 without a tap and without falling.
TEST(ShippedBattleTest, ANewAccountWinsTheFirstStageUntouched) {
    const Catalogue& catalogue = test::shippedCatalogue();
    const GameSet gameSet = initGameSet();
    const Player player = initializePlayer("u1", "pw", UnixTime{}, {}, std::nullopt, catalogue, gameSet);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeededRandom random(seed);
        Battle battle(stageRules(stageNumber("m01")), setMyFightingTeam(player, 1, catalogue, gameSet),
                      enemyTeamStageSet("m01", catalogue, Language::english), random,
                      std::make_unique<EnemyTriggers>());
        test::play(battle, {}, 60, 30min);
        ASSERT_TRUE(battle.finished()) << "seed " << seed;
        EXPECT_TRUE(battle.result().won) << "seed " << seed;
        EXPECT_FALSE(battle.side(Side::mine).fighters.front().fallen) << "seed " << seed;
    }
}

}  // namespace
}  // namespace fivefold
