/*
 * Checks the order and edge cases of a whole battle: how it ends, pauses, casts, heals and
 * replaces the fallen. A test sets up fighters and rules in a Fight, may overwrite battle state
 * directly, and then moves time on with runTo between taps and pauses. The times given to runTo
 * are points in battle time, not durations. Results are read from the fighters and sides or from
 * the log, in which events are kept with their times and can be picked out by type.
 */
#include <gtest/gtest.h>

#include "battleFixture.h"
#include "gameFunction/boss/raidRules.h"
#include "gameFunction/fight/enemyTriggers.h"

namespace fivefold {
namespace {

using test::cardOf;
using test::Fight;
using test::flatFighter;
using test::team;

template <class Event>
std::size_t count(const Fight& run) {
    // The event type cannot be deduced from the argument, so a caller has to name it, as in
    // count<Ended>(run).
    return run.times<Event>().size();
}

TEST(MendTest, TheFirstEndDecidesAndNothingActsAfterIt) {
    // One blow of 200 is more than the card's 100 hp, so hp and gauge run out together and two
    // endings compete.
    Fight run(stageRules(1), team({flatFighter("c1", 100, 10)}), {flatFighter("e1", 1e6, 200)});
    run.battle.side(Side::mine).gauge = 10;  // The blow that fells the last card also empties the gauge.
    run.battle.start();
    run.runTo(5000ms);
    ASSERT_EQ(count<Ended>(run), 1u);
    EXPECT_FALSE(run.all<Ended>()[0].won);
    // The log's length is taken after the end. The tap, the pause and the resume may add nothing
    // to it, which leaves the later ClearOver as the one new entry.
    const std::size_t logged = run.log.size();
    run.battle.tap(0);
    run.battle.pause();
    run.battle.resume();
    run.runTo(20000ms);
    ASSERT_EQ(run.log.size(), logged + 1);
    EXPECT_TRUE(std::holds_alternative<ClearOver>(run.log.back().second));
}

TEST(MendTest, TheBlowThatEndsTheFightIsMadeBeforeItsEnd) {
    Fight run(stageRules(1), team({flatFighter("c1", 1e6, 500)}), {flatFighter("e1", 500, 1)});
    run.battle.start();
    run.runTo(5000ms);
    ASSERT_TRUE(run.battle.finished());
    const auto blows = run.all<Landed>();
    // Blows on both sides are logged, so the search takes the first one that landed on the enemy.
    // With 500 attack against 500 hp that first blow is also the fatal one.
    const auto kill = std::find_if(blows.begin(), blows.end(), [](const Landed& l) { return l.side == Side::theirs; });
    ASSERT_NE(kill, blows.end());
    EXPECT_EQ(kill->amount, 500);
    EXPECT_FALSE(kill->afterEnd);  // Its number pops as every other does.
}

TEST(MendTest, ASkillThatEmptiesTheGaugeAndFellsTheLastEnemyWinsWithoutTheSkillFlag) {
    Fighter c = flatFighter("c1", 1e6, 1000);
    Effect hit;
    // This is a percentage of the attack, so the skill is worth 1000 before other factors.
    hit.damage = 100;
    c.skill = test::skillOf("HAS1", 1, 0, hit);
    Fight run(stageRules(1), team({c}), {flatFighter("e1", 2000, 1)});
    run.battle.start();
    run.runTo(4000ms);
    // The gauge is lowered just before the tap, so that the cast can exhaust both it and the
    // enemy's hp. The win must then be reported without bySkill.
    run.battle.side(Side::theirs).gauge = 500;
    run.battle.tap(0);
    run.runTo(9000ms);
    ASSERT_EQ(count<Ended>(run), 1u);
    EXPECT_TRUE(run.all<Ended>()[0].won);
    EXPECT_FALSE(run.all<Ended>()[0].bySkill);
}

TEST(MendTest, AnEnemyAtZeroHpDoesNotCast) {
    // Both values lie below the trigger's 7000, so its condition alone would let both enemies
    // cast. The negative case shows that the condition is not enough.
    for (const double hp : {5000.0, -5.0}) {
        Fighter e = flatFighter("e1", 10000, 1);
        e.hp = hp;
        e.skill = test::skillOf("EAS3", 1, 0);
        e.trigger = {0, 7000, 15, 0, 5, true};  // HP below 7000.
        Fight run(stageRules(1), team({flatFighter("c1", 1e6, 0)}), {e}, std::make_unique<EnemyTriggers>());
        run.battle.start();
        run.runTo(7000ms);
        EXPECT_EQ(count<CutIn>(run), hp > 0 ? 1u : 0u) << hp;
    }
}

TEST(MendTest, AFallenCardIsNotHealed) {
    Fighter healer = cardOf("c1");
    Effect heal;
    heal.heal = 100;
    // Target 2 is the whole team, so the heal is aimed at the fallen card as well as at the hurt
    // one.
    heal.target = 2;
    healer.skill = test::skillOf("HAS2", 1, 0, heal);
    Fighter fallen = cardOf("c2");
    fallen.hp = -10;
    Fighter hurt = cardOf("c3");
    hurt.hp = 100;
    Fight run(stageRules(1), team({healer, fallen, hurt}), {flatFighter("e1", 1e9, 1)});
    run.battle.start();
    // By 5000 the status tick has marked the second card as fallen. Its hp must then stay at
    // exactly -10, while the hurt card, healed by the same cast, rises above 100.
    run.runTo(5000ms);
    EXPECT_TRUE(run.battle.fighter(Side::mine, 1).fallen);
    run.battle.tap(0);
    run.runTo(9000ms);
    EXPECT_EQ(run.battle.fighter(Side::mine, 1).hp, -10);
    EXPECT_GT(run.battle.fighter(Side::mine, 2).hp, 100);
}

TEST(MendTest, AttackAvoidCritAndCostsNeverGoBelowZero) {
    Fighter f = cardOf("c1");
    // Raises are fractions, so -2 takes away twice the base value and would turn the results
    // negative without a floor.
    f.atkUp = -2;
    f.avoidUp = -2;
    recomputeStats(f, -0.75);
    EXPECT_EQ(f.damage, 0);
    EXPECT_EQ(f.avoid, 0);
    // Crit is checked through the gauge modifier instead, and needs a value below -1 to reach the
    // floor.
    recomputeStats(f, -1.5);
    EXPECT_EQ(f.crit, 0);

    Fighter c = cardOf("c1");
    c.skill = test::skillOf("HAS1", 1, 2000);
    Passive cut;
    cut.trigger = Trigger::battleStart;
    // A reduction of 150 percent on a cost of 2000 would leave -1000; the cost has to stop at 0.
    cut.effect.spReduce = 150;
    c.possession = cut;
    Fight run(stageRules(1), team({c}), {flatFighter("e1", 1e9, 1)});
    run.battle.start();
    run.runTo(4000ms);
    EXPECT_EQ(run.battle.fighter(Side::mine, 0).skill->cost, 0);
}

TEST(MendTest, OnlyTheNewestSkillsEndActs) {
    Fighter c = flatFighter("c1", 1e6, 10);
    c.skill = test::skillOf("HAS1", 1, 0);
    Fight run(stageRules(1), team({c}), {flatFighter("e1", 1e9, 1)});
    run.battle.start();
    run.runTo(5000ms);
    run.battle.tap(0);  // Freezes from 6000 to 8500.
    run.runTo(6500ms);
    run.battle.tap(0);  // Within its own freeze: a second cut-in at 6500, frozen from 7500 to 10000.
    run.runTo(15000ms);
    // Both cut-ins are shown, but the first skill's end, due at 8500, must not be acted on. If it
    // were, the fight would go on in the middle of the second freeze and SkillOver would be logged
    // twice.
    EXPECT_EQ(count<CutIn>(run), 2u);
    ASSERT_EQ(count<SkillOver>(run), 1u);
    EXPECT_EQ(run.times<SkillOver>()[0], 10000ms);
}

TEST(MendTest, WhilePausedNothingIsCastOrSwitched) {
    Fighter c = cardOf("c1");
    c.skill = test::skillOf("HAS1", 1, 0);
    Fight run(stageRules(1), team({c, cardOf("c2")}), {flatFighter("e1", 1e9, 1)});
    run.battle.start();
    run.runTo(5000ms);
    run.battle.pause();
    // Slot 0 is on the field, so its tap would cast; slot 1 is on the bench, so its tap would
    // switch. The cost of 0 rules out the gauge as the reason that nothing is cast.
    run.battle.tap(0);
    run.battle.tap(1);
    run.runTo(8000ms);
    EXPECT_EQ(count<CutIn>(run), 0u);
    EXPECT_EQ(run.battle.side(Side::mine).current, 0);
    // These are the two opening entries, one for each side; a switch would add a third.
    EXPECT_EQ(count<Entered>(run), 2u);
}

TEST(MendTest, AnUnchangeableCardOnTheFieldMasksTheWholeTeam) {
    for (const int unchange : {0, 1}) {
        Fighter c = cardOf("c1");
        // The mark is on the card in slot 0, yet the slot tested is 1: what counts is who stands
        // on the field, not who is tapped.
        c.unchange = unchange;
        Fight run(stageRules(1), team({c, cardOf("c2")}), {flatFighter("e1", 1e9, 1)});
        run.battle.start();
        run.runTo(5000ms);
        EXPECT_EQ(run.battle.canTap(1), unchange == 0) << unchange;
        run.battle.tap(1);
        EXPECT_EQ(run.battle.side(Side::mine).current, unchange == 0 ? 1 : 0) << unchange;
    }
}

TEST(MendTest, APassivesKillGoesThroughTheOrdinaryFall) {
    Fighter c = flatFighter("c1", 1e6, 1000);
    Passive opener;
    opener.trigger = Trigger::battleStart;
    // 500 percent of an attack of 1000 is 5000, more than the first enemy's 3000 hp, so it falls
    // as soon as the battle-start passives fire at 3500.
    opener.effect.damage = 500;
    c.passive = opener;
    Fight run(stageRules(1), team({c}), {flatFighter("e1", 3000, 1), flatFighter("e2", 1e9, 1)});
    run.battle.start();
    run.runTo(20000ms);
    ASSERT_EQ(count<Fell>(run), 1u);
    EXPECT_EQ(run.times<Fell>()[0], 3500ms);
    EXPECT_EQ(run.battle.side(Side::theirs).current, 1);
    // The second enemy is the last one, so the 6000 ms of the warning come on top of the usual
    // 2800 ms: it enters at 12300.
    EXPECT_EQ(run.times<Entered>().back(), 3500ms + 2800ms + 6000ms);  // After the boss warning.
}

TEST(MendTest, TheFightStartsOnceAndIsLeftOnce) {
    Fight run(stageRules(1), team({flatFighter("c1", 1e6, 1)}), {flatFighter("e1", 1e9, 1)});
    run.battle.suspend();  // While the story is told: paused as the pause button does, until continued.
    // Waking does not lift the pause that suspending has set; it takes a resume.
    run.battle.wake();
    EXPECT_TRUE(run.battle.paused());
    run.battle.resume();
    run.battle.start();
    run.battle.start();
    run.runTo(5000ms);
    EXPECT_EQ(count<Opened>(run), 1u);
    EXPECT_FALSE(run.battle.paused());
    // The result tells whether this call was the one that left the battle. The second call gets
    // false, and running time on adds nothing to the log.
    EXPECT_TRUE(run.battle.leave());
    EXPECT_FALSE(run.battle.leave());
    const std::size_t logged = run.log.size();
    run.runTo(20000ms);
    EXPECT_EQ(run.log.size(), logged);
}

// The story's steps wait while the battle is paused before the fight and while the application is away after its
// end, and none is made once the battle is left.
TEST(MendTest, StoryStepsWaitWithTheBattleAndEndWithTheLeave) {
    Fight run(stageRules(1), team({flatFighter("c1", 1e6, 500)}), {flatFighter("e1", 500, 1)});
    int steps = 0;
    // The delay is far shorter than the 1000 ms run below, so only the pause can hold the step
    // back.
    run.battle.storyStep(40ms, [&] { ++steps; });
    run.battle.pause();
    run.runTo(1000ms);
    EXPECT_EQ(steps, 0);
    run.battle.resume();
    run.runTo(1100ms);
    EXPECT_EQ(steps, 1);

    run.battle.start();
    run.runTo(8000ms);
    ASSERT_TRUE(run.battle.finished());
    run.battle.storyStep(40ms, [&] { ++steps; });  // Told after the win.
    // After the end, paused() stays false although the steps do wait, so paused() alone does not
    // tell whether story steps are running.
    run.battle.suspend();
    EXPECT_FALSE(run.battle.paused());  // No pause menu after the end.
    run.runTo(9000ms);
    EXPECT_EQ(steps, 1);
    run.battle.wake();
    run.runTo(9100ms);
    EXPECT_EQ(steps, 2);

    // One step is pending when the battle is left and another is asked for afterwards; neither may
    // run.
    run.battle.storyStep(40ms, [&] { ++steps; });
    run.battle.leave();
    run.battle.storyStep(40ms, [&] { ++steps; });
    run.runTo(10000ms);
    EXPECT_EQ(steps, 2);
}

TEST(MendTest, ASuspendedBattleComesBackPaused) {
    Fight run(stageRules(1), team({flatFighter("c1", 1e6, 1)}), {flatFighter("e1", 1e9, 1)});
    run.battle.start();
    run.runTo(5000ms);
    run.battle.suspend();
    run.battle.wake();
    EXPECT_TRUE(run.battle.paused());
    // Counted after the wake, so that any swing in the next four seconds would show that the
    // battle had gone on without a resume.
    const std::size_t swings = count<Swung>(run);
    run.runTo(9000ms);
    EXPECT_EQ(count<Swung>(run), swings);
}

/// The auto change after a fall, by hp and the cooldown itself.
TEST(MendTest, TheAutoChangePassesOverCoolingAndFallenCards) {
    const struct {
        const char* name;
        std::vector<int> filled, cooling, fallen;
        int chosen;
    } cases[] = {{"a cooling card is passed over", {0, 1, 3}, {1}, {}, 3},
                 {"all cooling: the first living one, freed", {0, 2, 4}, {4}, {2}, 4}};
    for (const auto& c : cases) {
        std::vector<Fighter> cards(5, emptySlot());
        for (int slot : c.filled) cards[static_cast<std::size_t>(slot)] = cardOf("c1");
        // With 1 hp left the card on the field falls to the enemy's first blow, which brings on
        // the auto change.
        cards[0].hp = 1;
        // In the second case slot 2 is fallen and slot 4 cooling, so nobody is ready. Slot 4 is
        // chosen all the same and its cooling is cleared, since the side would otherwise have no
        // one to send.
        for (int slot : c.cooling) cards[static_cast<std::size_t>(slot)].cooling = true;
        for (int slot : c.fallen) cards[static_cast<std::size_t>(slot)].hp = 0;
        Fight run(stageRules(1), cards, {flatFighter("e1", 1e9, 100)});
        run.battle.start();
        run.runTo(9000ms);
        EXPECT_EQ(run.battle.side(Side::mine).current, c.chosen) << c.name;
        EXPECT_FALSE(run.battle.fighter(Side::mine, c.chosen).cooling) << c.name;
        EXPECT_EQ(run.times<Entered>().back(), 4800ms + 2800ms) << c.name;
    }
}

TEST(MendTest, ATeamHpHealReachesTheTeamOnAStageAndTheCasterElsewhere) {
    for (const bool stage : {true, false}) {
        Fighter healer = cardOf("c1");
        healer.hp = 100;
        Effect heal;
        heal.hpHeal = 10;
        heal.target = 2;
        healer.skill = test::skillOf("HAS3", 1, 0, heal);
        Fighter mate = cardOf("c2");
        mate.hp = 100;
        // The skill and the team are the same in both runs; the rules alone decide how far the
        // heal reaches. Under the raid rules the mate must stay at 100 hp while the caster still
        // gains.
        Fight run(stage ? stageRules(1) : raidRules(), team({healer, mate}), {flatFighter("e1", 1e9, 1)});
        run.battle.start();
        run.runTo(5000ms);
        run.battle.tap(0);
        run.runTo(9000ms);
        EXPECT_EQ(run.battle.fighter(Side::mine, 1).hp > 100, stage);
        EXPECT_GT(run.battle.fighter(Side::mine, 0).hp, 100);
    }
}

TEST(MendTest, AnEnemysTeamSkillActsOnItsCaster) {
    Fighter e = flatFighter("e1", 10000, 1);
    Effect raise;
    raise.atkUp = 50;
    raise.target = 2;
    e.skill = test::skillOf("EAS99", 1, 0, raise);
    e.trigger = {1, 0, 15, 0, 1, true};  // HP above 0.
    Fight run(stageRules(1), team({flatFighter("c1", 1e6, 1)}), {e, flatFighter("e2", 10000, 1)},
              std::make_unique<EnemyTriggers>());
    run.battle.start();
    run.runTo(8000ms);
    EXPECT_EQ(count<CutIn>(run), 1u);
    // The raise of 50 percent is stored as the fraction 0.5. Although the target is the team, the
    // second enemy gets none of it.
    EXPECT_EQ(run.battle.fighter(Side::theirs, 0).atkUp, 0.5);
    EXPECT_EQ(run.battle.fighter(Side::theirs, 1).atkUp, 0);
}

TEST(MendTest, NoLossesGoesByHpNotByTheFallenMark) {
    Fight run(stageRules(1), team({flatFighter("c1", 1e6, 10), flatFighter("c2", 1e6, 10)}),
              {flatFighter("e1", 1e6, 1)});
    EXPECT_TRUE(run.battle.result().noLosses);
    // The battle has not been started, so no tick can set the mark; result() must look at the hp
    // itself.
    run.battle.fighter(Side::mine, 1).hp = -1;  // Before any status tick has marked it.
    EXPECT_FALSE(run.battle.fighter(Side::mine, 1).fallen);
    EXPECT_FALSE(run.battle.result().noLosses);
}

TEST(MendTest, ASideWithNobodyLosesAtTheFirstBlow) {
    // An empty enemy list is allowed. There is no fighter whose fall could end the battle, so the
    // end comes with the card's first blow and counts as a win.
    Fight run(stageRules(1), team({flatFighter("c1", 1e6, 10)}), {});
    run.battle.start();
    run.runTo(10000ms);
    ASSERT_EQ(count<Ended>(run), 1u);
    EXPECT_TRUE(run.all<Ended>()[0].won);
}

}  // namespace
}  // namespace fivefold
