/*
 * Plays whole PvP matches between random teams, frame by frame, and checks that every one ends.
 * Each seed draws two teams, sends them through the upload's encoder and decoder and starts a
 * battle between them. The loop then advances the battle, taps now and then, and drains the
 * events, which feed the bookkeeping of falls, replacements and the last blow. Every check names
 * the seed, which is enough to repeat the match.
 */
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "gameDataSet/support/shippedCatalogue.h"
#include "gameFunction/pvp/autoPlayer.h"
#include "gameFunction/pvp/opponentTeam.h"
#include "gameFunction/pvp/pvpRules.h"
#include "gameFunction/pvp/randomTeams.h"

namespace fivefold {
namespace {

// Battle time, not waiting time: it bounds the loop should a match never finish.
constexpr Millis limit = 30min;
constexpr Millis frame = Millis(1000.0 / 60);

TEST(SeededMatchTest, MatchesBetweenRandomUploadedTeamsAlwaysEndAndNeverStall) {
    const Catalogue& catalogue = test::shippedCatalogue();
    const GameSet gameSet;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SeededRandom random(seed);
        // Both teams go through the upload's decoder, as the server and the game read them.
        const auto mine = decodePvpTeam(encodePvpTeam(test::randomTeam(catalogue, random)), catalogueCards(catalogue));
        const auto theirs =
            decodePvpTeam(encodePvpTeam(test::randomTeam(catalogue, random)), catalogueCards(catalogue));
        ASSERT_TRUE(mine && theirs) << seed;
        // The generator that drew the teams goes on to serve the battle and the taps, so the seed
        // alone settles the match.
        Battle battle(pvpRules(), setHisPvpTeam(*mine, catalogue, gameSet), setHisPvpTeam(*theirs, catalogue, gameSet),
                      random, std::make_unique<AutoPlayer>());
        battle.start();
        // Starts at zero, so a fight without any blow also counts as stalled once 20 s have
        // passed.
        Millis lastBlow{};
        std::map<std::pair<Side, int>, int> falls;
        std::map<Side, Millis> lastFall;
        while (!battle.finished() && battle.now() < limit) {
            battle.advance(frame);
            // One frame in 90 at 60 frames a second makes about one tap every 1.5 s, on any of the
            // five slots.
            if (random.between(1, 90) == 1) battle.tap(random.between(0, 4));
            for (const auto& [at, event] : battle.takeEvents()) {
                // Heals do not count, or two sides that merely heal would pass for a fight in
                // progress.
                if (const auto* landed = std::get_if<Landed>(&event); landed && landed->blow != Blow::heal) {
                    lastBlow = at;
                }
                if (const auto* fell = std::get_if<Fell>(&event)) {
                    EXPECT_EQ(++falls[std::make_pair(fell->side, fell->slot)], 1)
                        << "seed " << seed << ": a card falls once";
                    lastFall[fell->side] = at;
                }
                if (const auto* entered = std::get_if<Entered>(&event)) {
                    // Events are drained every frame, so the side's present state can still be
                    // compared with the entrance just reported.
                    EXPECT_EQ(battle.side(entered->side).onField, entered->slot);
                    // After a fall only the auto change brings a card in, 2800 ms later.
                    if (const auto fall = lastFall.find(entered->side); fall != lastFall.end()) {
                        // The tiny allowance absorbs rounding in times added up from fractional
                        // frames.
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
                // A NaN or an infinity from the damage formulas would not stop the match by
                // itself, so the final figures are checked too.
                for (double value : {f.hp, f.damage, f.avoid, f.crit}) EXPECT_TRUE(std::isfinite(value)) << seed;
            }
        }
    }
}

}  // namespace
}  // namespace fivefold
