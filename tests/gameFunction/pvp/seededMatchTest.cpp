#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "gameDataSet/support/shippedCatalogue.h"
#include "gameFunction/pvp/autoPlayer.h"
#include "gameFunction/pvp/opponentTeam.h"
#include "gameFunction/pvp/pvpRules.h"

namespace fivefold {
namespace {

constexpr Millis limit = 30min;
constexpr Millis frame = Millis(1000.0 / 60);

/// A team as another player might upload it: shipped cards at any level, some with a possession, some
/// positions empty.
PvpTeam randomTeam(const Catalogue& catalogue, Random& random) {
    const auto& cards = catalogue.tables().characters[2];
    const auto& possessions = catalogue.tables().csp[2];
    PvpTeam team;
    team.id = "P" + std::to_string(random.between(1, 1'000'000));
    team.name = "rival";
    for (std::size_t slot = 0; slot < PvpTeam::slots; ++slot) {
        if (slot > 0 && random.between(1, 4) == 1) continue;
        const auto& [key, card] = *std::next(cards.begin(), random.between(0, static_cast<int>(cards.size()) - 1));
        if (key == "c0") continue;
        PvpCard uploaded;
        uploaded.id = key;
        uploaded.bVitality = std::max(1, card.bVitality);
        uploaded.bPower = card.bPower;
        uploaded.bAgility = card.bAgility;
        uploaded.maxLv = 50;
        uploaded.lv = random.between(1, 50);
        uploaded.hpPlus = random.between(0, 500);
        uploaded.atkPlus = random.between(0, 100);
        if (random.between(1, 2) == 1) {
            uploaded.csp =
                std::next(possessions.begin(), random.between(0, static_cast<int>(possessions.size()) - 1))->first;
        }
        team.team[slot] = uploaded;
    }
    return team;
}

TEST(SeededMatchTest, MatchesBetweenRandomUploadedTeamsAlwaysEndAndNeverStall) {
    const Catalogue& catalogue = test::shippedCatalogue();
    const GameSet gameSet;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SeededRandom random(seed);
        // Both teams go through the upload's decoder, as the server and the game read them.
        const auto mine = decodePvpTeam(encodePvpTeam(randomTeam(catalogue, random)), catalogueCards(catalogue));
        const auto theirs = decodePvpTeam(encodePvpTeam(randomTeam(catalogue, random)), catalogueCards(catalogue));
        ASSERT_TRUE(mine && theirs) << seed;
        Battle battle(pvpRules(), setHisPvpTeam(*mine, catalogue, gameSet), setHisPvpTeam(*theirs, catalogue, gameSet),
                      random, std::make_unique<AutoPlayer>());
        battle.start();
        Millis lastBlow{};
        std::map<std::pair<Side, int>, int> falls;
        std::map<Side, Millis> lastFall;
        while (!battle.finished() && battle.now() < limit) {
            battle.advance(frame);
            if (random.between(1, 90) == 1) battle.tap(random.between(0, 4));
            for (const auto& [at, event] : battle.takeEvents()) {
                if (const auto* landed = std::get_if<Landed>(&event); landed && landed->blow != Blow::heal) {
                    lastBlow = at;
                }
                if (const auto* fell = std::get_if<Fell>(&event)) {
                    EXPECT_EQ(++falls[std::make_pair(fell->side, fell->slot)], 1)
                        << "seed " << seed << ": a card falls once";
                    lastFall[fell->side] = at;
                }
                if (const auto* entered = std::get_if<Entered>(&event)) {
                    EXPECT_EQ(battle.side(entered->side).onField, entered->slot);
                    // After a fall only the auto change brings a card in, 2800 ms later.
                    if (const auto fall = lastFall.find(entered->side); fall != lastFall.end()) {
                        EXPECT_GE(at - fall->second, 2800ms - Millis(1e-6))
                            << "seed " << seed << ": a second replacement";
                        lastFall.erase(fall);
                    }
                }
            }
            if (battle.inFight() && !battle.finished() && !battle.paused()) {
                ASSERT_LT(battle.now() - lastBlow, 20s) << "seed " << seed << ": the attacks stalled";
            }
        }
        EXPECT_TRUE(battle.finished()) << "seed " << seed;
        for (Side side : {Side::mine, Side::theirs}) {
            for (const Fighter& f : battle.side(side).fighters) {
                for (double value : {f.hp, f.damage, f.avoid, f.crit}) EXPECT_TRUE(std::isfinite(value)) << seed;
            }
        }
    }
}

}  // namespace
}  // namespace fivefold
