/*
 * Runs fights against AutoPlayer, the side that plays without a person, and then settles finished
 * ones into the player's record and rewards. Each fight is started, advanced with runTo and logged
 * event by event with its time, so the tests read entrances, casts and falls from the log and the
 * current state from battle.side(). Draws are fixed, which makes the runs repeatable. The fixture
 * at the end feeds settlePvp scripted draws, whose order has to match the order in which it asks
 * for them.
 */
#include <gtest/gtest.h>

#include "gameFunction/fight/battleFixture.h"
#include "gameFunction/pvp/autoPlayer.h"
#include "gameFunction/pvp/pvpResults.h"
#include "gameFunction/pvp/pvpRules.h"
#include "support/scriptedRandom.h"

namespace fivefold {
namespace {

using test::cardOf;
using test::Fight;
using test::team;

// Collects the log times of the opponent's Entered events; get_if gives null for other kinds of
// event, which are skipped.
std::vector<Millis> theirEntrances(const Fight& run) {
    std::vector<Millis> times;
    for (const auto& [at, event] : run.log) {
        const auto* entered = std::get_if<Entered>(&event);
        if (entered && entered->side == Side::theirs) times.push_back(at);
    }
    return times;
}

// Has HP to spare and deals little, so that a fall does not disturb what a test measures.
Fighter sturdy(const char* id, int property) {
    Fighter f = cardOf(id, 200000, 10, 10);
    f.property = property;
    return f;
}

TEST(AutoPlayerTest, AnOpponentWithOneCardNeverSwitches) {
    Fight run(pvpRules(), team({sturdy("c1", 0)}), team({sturdy("c2", 0)}), std::make_unique<AutoPlayer>());
    run.battle.start();
    run.runTo(60s);
    // The one entrance is the walk-in at the start of the fight.
    EXPECT_EQ(theirEntrances(run).size(), 1u);
}

TEST(AutoPlayerTest, SwitchesComeBehindTheGateAtLeastSixSecondsApart) {
    // The player's card is of property 1: the opponent's cards of property 1 and 2 fit it.
    Fighter striker = cardOf("c1", 200000, 3000, 10);
    striker.property = 1;
    Fighter frail = cardOf("c2", 10000, 10, 10);
    frail.property = 1;
    Fight run(pvpRules(), team({striker}), team({frail, sturdy("c3", 2), sturdy("c4", 2)}),
              std::make_unique<AutoPlayer>());
    run.battle.start();
    run.runTo(60s);
    const auto times = theirEntrances(run);
    ASSERT_GE(times.size(), 2u);
    EXPECT_GE(times[1], times[0] + 800ms);                // The gate opens 800 ms after the fight begins.
    EXPECT_EQ(run.battle.side(Side::theirs).current, 2);  // Of the fitting cards the draw of 100 takes the last.
    // Starts at 2 because the first gap, from the walk-in to the first switch, is held only to the
    // gate's 800 ms. The 1e-6 ms absorb rounding in the floating-point times.
    for (std::size_t i = 2; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 6000ms - Millis(1e-6));
}

TEST(AutoPlayerTest, ABlowThatEmptiesHisGaugeWinsBeforeHeCanSwitch) {
    // One blow takes his gauge from half to 0 while his gate is open and a fresh card waits on the bench.
    Fight run(pvpRules(), team({cardOf("c1", 200000, 60000, 10)}), team({sturdy("c2", 0), sturdy("c3", 0)}),
              std::make_unique<AutoPlayer>());
    run.battle.start();
    run.runTo(20s);
    ASSERT_TRUE(run.battle.finished());
    EXPECT_TRUE(run.battle.result().won);
    // A second entrance would mean that he had switched before the blow landed.
    EXPECT_EQ(theirEntrances(run).size(), 1u);
}

TEST(AutoPlayerTest, TheOpponentPaysForItsCasts) {
    Fighter caster = sturdy("c2", 0);
    caster.skill = test::skillOf("HAS1", 1, 3000);
    Fight run(pvpRules(), team({sturdy("c1", 0)}), team({caster}), std::make_unique<AutoPlayer>());
    run.battle.start();
    run.runTo(8000ms);  // The try 2500 ms after its entrance.
    ASSERT_EQ(run.times<CutIn>().size(), 1u);
    // The bound is 3000: 5000 less the cost of 3000, with 1000 of room, so a gauge still at 5000
    // would fail.
    EXPECT_LT(run.battle.side(Side::theirs).sp, 5000 - 3000 + 1000);
}

TEST(AutoPlayerTest, AKilledCardIsReplacedOnceAndItsBarShowsUntilTheNextWalksIn) {
    // Quick, heavy blows: several are under way when the first fells the opponent's card.
    Fighter striker = cardOf("c1", 200000, 30000, 10);
    striker.speed = 5;
    Fight run(pvpRules(), team({striker}), team({cardOf("c2", 10, 10, 10), sturdy("c3", 0), sturdy("c4", 0)}),
              std::make_unique<AutoPlayer>());
    run.battle.start();
    std::optional<Fell> fell;
    Millis at{};
    // Steps of 10 ms catch the state just after the fall, before the replacement has walked in;
    // the 30 s limit ends the loop if no card falls.
    while (run.battle.now() < 30s && !fell) {
        run.runTo(run.battle.now() + 10ms);
        if (const auto falls = run.all<Fell>(); !falls.empty()) {
            fell = falls.front();
            // Taken from the log, since now() may already be up to 10 ms past the fall.
            at = run.times<Fell>().front();
        }
    }
    ASSERT_TRUE(fell);
    // A reference, so the checks after the next runTo see the changed side.
    const BattleSide& theirs = run.battle.side(Side::theirs);
    EXPECT_NE(theirs.current, fell->slot) << "the replacement is chosen at once";
    EXPECT_EQ(theirs.onField, fell->slot) << "the fallen card still lies on the field";
    const auto entrancesBefore = theirEntrances(run).size();
    run.runTo(at + 3500ms);
    EXPECT_EQ(theirEntrances(run).size(), entrancesBefore + 1);
    EXPECT_EQ(theirs.onField, theirs.current);
    // Still one: blows already under way did not fell the same card again.
    EXPECT_EQ(run.times<Fell>().size(), 1u);
}

TEST(AutoPlayerTest, TriesItsSkillAsItsHpFallsByTheHpShare) {
    // A draw of 0 always passes; the try comes 1200 ms after the redraw of the HP bar.
    const struct {
        double share;
        bool tries;
    } cases[] = {{0.9, false}, {0.7, true}, {0.5, true}, {0.2, true}, {0.05, false}};
    for (const auto& c : cases) {
        Fighter caster = sturdy("c2", 0);
        caster.skill = test::skillOf("HAS1", 1, 100);
        caster.hp = caster.maxHp * c.share;
        // Weak blows, so that the HP share set above hardly moves during the run.
        Fighter weak = cardOf("c1", 200000, 1, 10);
        Fight run(pvpRules(), team({weak}), team({caster}), std::make_unique<AutoPlayer>(), {}, 0);
        run.battle.start();
        run.runTo(7000ms);
        // The entrance's own try 2500 ms after it walked in is spent; what follows comes from the HP bar.
        const auto before = run.times<CutIn>().size();
        run.runTo(30s);
        EXPECT_EQ(before, 1u) << "the try after its entrance";
        EXPECT_EQ(run.times<CutIn>().size() > before, c.tries) << c.share;
    }
}

TEST(AutoPlayerTest, APlayersSkillOfTarget3StrikesTheOpponentsBench) {
    Effect hit;
    hit.damage = 100;
    hit.target = 3;
    Fighter caster = cardOf("c1", 200000, 3000, 10);
    caster.skill = test::skillOf("HAS1", 1, 0, hit);
    caster.skillReady = true;
    // With 10 HP this bench card must fall to the skill, while the far sturdier c4 only loses
    // some.
    Fighter frail = cardOf("c3", 10, 10, 10);
    Fight run(pvpRules(), team({caster, cardOf("c5")}), team({sturdy("c2", 0), frail, sturdy("c4", 0)}),
              std::make_unique<AutoPlayer>());
    run.battle.start();
    run.runTo(6000ms);
    ASSERT_TRUE(run.battle.canTap(0));
    // Noted before the tap, so that later changes can be put down to the skill.
    const double benchBefore = run.battle.side(Side::theirs).fighters[2].hp;
    const double mateBefore = run.battle.side(Side::mine).fighters[1].hp;
    run.battle.tap(0);
    run.runTo(10000ms);
    ASSERT_EQ(run.times<CutIn>().size(), 1u);
    const BattleSide& theirs = run.battle.side(Side::theirs);
    EXPECT_TRUE(theirs.fighters[1].fallen) << "a bench card brought to 0 falls";
    EXPECT_LT(theirs.fighters[2].hp, benchBefore);
    EXPECT_EQ(run.battle.side(Side::mine).fighters[1].hp, mateBefore) << "the caster's own team is spared";
    const auto fell = run.all<Fell>();
    ASSERT_EQ(fell.size(), 1u);
    EXPECT_EQ(fell[0].slot, 1);
}

// The members live for one test only, so loops inside a test must reset the player themselves.
struct PvpResultsTest : testing::Test {
    Catalogue catalogue{CatalogueTables{}};
    GameSet gameSet;
    Player player;
    std::vector<Fighter> cards = team({cardOf("c1")});
};

TEST_F(PvpResultsTest, ALossLowersTheScoreButNotBelowZero) {
    // A loss of 3 from a score of 2 stops at 0, so scoreChange reports -2 and not the draw.
    const struct { int score, draw, after; } cases[] = {{2, 3, 0}, {10, 5, 5}, {10, 3, 7}};
    for (const auto& c : cases) {
        player.pvp = PvpRecord{};
        player.pvp->score = c.score;
        test::ScriptedRandom random({c.draw});
        const auto r = settlePvp(player, cards, BattleResult{}, {}, catalogue, gameSet, random);
        EXPECT_EQ(player.pvp->score, c.after);
        EXPECT_EQ(player.pvp->lose, 1);
        EXPECT_EQ(r.scoreChange, c.after - c.score);
    }
}

TEST_F(PvpResultsTest, AWinPaysByTheGradeAndThePrizeNeedsNoLosses) {
    for (const bool noLosses : {true, false}) {
        player = Player{};
        // mat1 (chance, amount), mat2 (chance, amount), the prize draw, the score gain.
        test::ScriptedRandom random({0, 1000, 0, 150, 1, 4});
        const auto r = settlePvp(player, cards, BattleResult{true, false, noLosses, 90, 75000}, {"mat3", 90}, catalogue,
                                 gameSet, random);
        // The grade multiplies both amounts: 1000 * 1.7 = 1700 of mat1 and 150 * 1.7 = 255 of
        // mat2.
        EXPECT_EQ(r.grade, 1.7);
        EXPECT_EQ(player.mat1, Player{}.mat1 + 1700);
        EXPECT_EQ(player.mat2Cal.all, 255);
        EXPECT_EQ(r.prizeWon, noLosses);
        EXPECT_EQ(player.mat3, Player{}.mat3 + (noLosses ? 1 : 0));
        EXPECT_EQ(player.pvp->score, noLosses ? 4 : 2);  // Without the prize draw the score takes the 1, held to 2.
        EXPECT_EQ(player.pvp->win, 1);
    }
}

}  // namespace
}  // namespace fivefold
