#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "gameFunction/fight/enemyTriggers.h"
#include "gameFunction/fight/sampleBattles.h"
#include "gameFunction/fight/stageSetup.h"
#include "gameFunction/player/cardStats.h"
#include "gameFunction/player/newEntries.h"
#include "gameFunction/player/newPlayer.h"
#include "support/scriptedRandom.h"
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

/// A card fights with the figures its page shows, at every level: one rounding, which forgives floating-point dust.
TEST(ShippedBattleTest, ACardFightsWithTheFiguresItsPageShows) {
    const Catalogue& catalogue = test::shippedCatalogue();
    const GameSet gameSet = initGameSet();
    Player player = playerWith(1, catalogue, gameSet);
    for (int level = 1; level <= 40; ++level) {
        for (auto& card : player.myCards) card.lv = level;
        const auto team = setMyFightingTeam(player, 1, catalogue, gameSet);
        for (std::size_t i = 0; i < player.myCards.size(); ++i) {
            const OwnedCard& card = player.myCards[i];
            const CardStats page = cardPreSet(card, level, catalogue, gameSet);
            const Fighter& fighter = team[i];
            EXPECT_EQ(fighter.maxHp, page.hp) << card.id << " at level " << level;
            EXPECT_EQ(fighter.damage, page.damage) << card.id << " at level " << level;
            EXPECT_EQ(fighter.avoid, page.avoid) << card.id << " at level " << level;
            EXPECT_EQ(fighter.crit, page.crit) << card.id << " at level " << level;
        }
    }
    player.myCards.front().lv = 36;
    const Fighter c1 = setMyFightingTeam(player, 1, catalogue, gameSet).front();
    EXPECT_EQ(c1.maxHp, 30816);  // 6 x 2000 x 2.4 + 3 x 280 x 2.4, whole on paper.
    EXPECT_EQ(c1.damage, 744);
}

/// e1 on m06 has 6175 x 1.12 = 6916 HP on paper: a blow of exactly that fells it.
TEST(ShippedBattleTest, AnEnemyWholeOnPaperFallsToABlowOfItsHp) {
    const Catalogue& catalogue = test::shippedCatalogue();
    auto enemies = enemyTeamStageSet("m06", catalogue, Language::english);
    ASSERT_FALSE(enemies.empty());
    EXPECT_EQ(enemies.front().maxHp, 6916);
    EXPECT_EQ(enemies.front().hp, 6916);
    enemies.front().hitCorrect = 0;  // Never lands a blow of its own.
    enemies.front().avoid = 0;
    enemies.front().oldAvoid = 0;
    Fighter striker;
    striker.id = "c1";
    striker.card = false;
    striker.hp = striker.maxHp = 1e6;
    striker.oldDamage = striker.damage = 6916;
    striker.hitCorrect = 1e6;
    striker.property = enemies.front().property;  // A factor of 1.
    test::ScriptedRandom random({}, 100);
    std::vector<Fighter> mine(5, emptySlot());
    mine.front() = striker;
    BattleRules rules = stageRules(6);
    rules.opponentGaugeStart = rules.gameSet.bcBase / 2.0;  // No gauge modifier on either side.
    Battle battle(rules, std::move(mine), {enemies.front()}, random, nullptr);
    battle.start();
    std::vector<Landed> blows;
    bool fell = false;
    for (int frame = 0; frame < 60 * 8 && !fell; ++frame) {
        battle.advance(Millis(1000.0 / 60));
        for (auto& [at, event] : battle.takeEvents()) {
            if (const auto* landed = std::get_if<Landed>(&event); landed && landed->side == Side::theirs) {
                blows.push_back(*landed);
            }
            if (const auto* f = std::get_if<Fell>(&event); f && f->side == Side::theirs) fell = true;
        }
    }
    ASSERT_FALSE(blows.empty());
    EXPECT_EQ(blows.front().amount, 6916);
    EXPECT_TRUE(fell);
    EXPECT_EQ(blows.size(), 1u);
}

}  // namespace
}  // namespace fivefold
