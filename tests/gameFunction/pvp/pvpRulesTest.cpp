/*
 * Compares the timing of a stage battle with that of a PvP battle by running the same two cards
 * under each rule set. Each run logs its events with their times; the first swing is searched for
 * in that log, and the status ticks are read from the fighter at the end.
 */
#include <gtest/gtest.h>

#include "gameFunction/fight/battleFixture.h"
#include "gameFunction/pvp/autoPlayer.h"
#include "gameFunction/pvp/pvpRules.h"

namespace fivefold {
namespace {

using test::cardOf;
using test::Fight;
using test::team;

// Gives the time in milliseconds of the side's first swing, or -1 when the log holds none, a value
// no expected time can equal.
double firstSwing(const Fight& run, Side side) {
    for (const auto& [at, event] : run.log) {
        const auto* swung = std::get_if<Swung>(&event);
        if (swung && swung->side == side) return at.count();
    }
    return -1;
}

TEST(PvpRulesTest, TheFirstSwingsComeAPeriodLaterThanOnAStageAndTheStatusTickIsQuicker) {
    // The card swings twice a second: a period of 500 ms after the 800 ms that follow the opponent's entrance.
    const struct {
        const char* what;
        BattleRules rules;
        double firstSwing;
        int ticksBy10s;
    } cases[] = {{"stage", stageRules(1), 4300, 5 * 10 - 2}, {"PvP", pvpRules(), 4800, 20 * 10 - 2}};
    for (const auto& c : cases) {
        Fighter quick = cardOf("c1", 200000, 1, 10);
        quick.speed = 2;
        Fight run(c.rules, team({quick}), team({cardOf("c2", 200000, 1, 10)}), std::make_unique<AutoPlayer>());
        run.battle.start();
        // Runs to 14300 ms, well past both first swings. The tick floors are then 5 and 20 a
        // second over ten seconds, less two for slack: 48 and 198.
        run.runTo(4300ms + 10s);
        EXPECT_EQ(firstSwing(run, Side::mine), c.firstSwing) << c.what;
        EXPECT_GE(run.battle.side(Side::mine).fighters[0].showTicks, c.ticksBy10s) << c.what;
    }
}

}  // namespace
}  // namespace fivefold
