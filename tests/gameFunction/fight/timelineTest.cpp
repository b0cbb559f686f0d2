/*
 * Pins the battle's schedule in milliseconds: the opening, swings and landings, skill freezes,
 * pauses, warnings, cooldowns and the combo window. Each test builds a Fight, moves its simulated
 * clock with runTo, which takes an absolute time, taps or pauses in between, and reads the logged
 * events with their times. Several tests run the same steps under stage, raid or PvP rules,
 * because the modes differ in how they restart after an interruption. Fighters mostly get huge HP
 * so that no fall disturbs the timing.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "battleFixture.h"
#include "gameFunction/boss/raidRules.h"
#include "gameFunction/pvp/pvpRules.h"

namespace fivefold {
namespace {

using test::Fight;
using test::flatFighter;
using test::team;

// Millis holds fractions, so times are rounded to whole milliseconds before they are compared for
// equality.
double ms(Millis t) {
    return std::round(t.count());
}

std::vector<double> ms(const std::vector<Millis>& times) {
    std::vector<double> result;
    for (Millis t : times) result.push_back(ms(t));
    return result;
}

/// The first swing of `side` at or after `from`.
double firstSwing(const Fight& fight, Side side, Millis from) {
    // The log is in order of time, so the first match is the earliest. A result of -1 means no
    // such swing, which can never equal an expected time.
    for (const auto& [at, event] : fight.log) {
        const auto* swung = std::get_if<Swung>(&event);
        if (swung && swung->side == side && at >= from) return ms(at);
    }
    return -1;
}

// Can cast again soon after a cast; the combo test relies on this when it taps the same slot twice
// within 1500 ms.
Fighter caster() {
    Fighter f = flatFighter("c1", 1e6, 10);
    f.skill = test::skillOf("HAS1", 1, 0);
    return f;
}

TEST(TimelineTest, TheOpeningLeadsToTheFirstBlowsAt4300) {
    Fight run(stageRules(1), team({flatFighter("c1", 1e6, 10)}), {flatFighter("e1", 1e6, 10, 2)});
    run.battle.start();
    run.runTo(6000ms);
    EXPECT_EQ(ms(run.times<Opened>()), std::vector<double>({500}));
    EXPECT_EQ(ms(run.times<Entered>()), std::vector<double>({2450, 3500}));
    EXPECT_EQ(firstSwing(run, Side::mine, 0ms), 4300);
    const auto landings = ms(run.times<Landed>());
    ASSERT_GE(landings.size(), 4u);
    // The enemy swings twice a second, the card once; each blow lands half a period into its swing.
    EXPECT_EQ(landings[0], 4550);
    // The card's swing of 4300 has a period of 1000 ms and lands at 4800. The enemy's period is
    // 500 ms, so its blows land 250 ms into each swing: 4550, 5050 and 5550.
    EXPECT_EQ(landings[1], 4800);
    EXPECT_EQ(landings[2], 5050);
    EXPECT_EQ(landings[3], 5550);
}

// The tap at 5100 comes before the card's next regular swing at 5300, which the freeze swallows.
// Searching from 5200 passes over the swing made before the tap, so the time found is the first
// one after the freeze.
TEST(TimelineTest, AttacksAfterAFreezeByMode) {
    const struct {
        const char* mode;
        BattleRules rules;
        double resume;
    } cases[] = {{"stage, at once", stageRules(1), 8600},
                 {"raid, 300 ms on", raidRules(), 8900},
                 {"PvP, mid-period", pvpRules(), 8500}};
    for (const auto& c : cases) {
        Fight run(c.rules, team({caster()}), {flatFighter("e1", 1e7, 10)});
        run.battle.start();
        run.runTo(5100ms);
        run.battle.tap(0);
        run.runTo(12000ms);
        EXPECT_EQ(ms(run.times<CutIn>()), std::vector<double>({5100})) << c.mode;
        EXPECT_EQ(ms(run.times<SkillShown>()), std::vector<double>({6100})) << c.mode;
        EXPECT_EQ(firstSwing(run, Side::mine, 5200ms), c.resume) << c.mode;
    }
}

// No swing may be logged during the pause, since the search starts at 5200 and must find the one
// after the continue at 9000: 300 ms later on a stage, 200 ms later in PvP.
TEST(TimelineTest, APauseHoldsEverythingAndTheContinueRestartsByMode) {
    const struct {
        const char* mode;
        BattleRules rules;
        double resume;
    } cases[] = {{"stage", stageRules(1), 9300}, {"PvP", pvpRules(), 9200}};
    for (const auto& c : cases) {
        Fight run(c.rules, team({flatFighter("c1", 1e6, 10)}), {flatFighter("e1", 1e7, 10)});
        run.battle.start();
        run.runTo(5100ms);
        run.battle.pause();
        run.runTo(9000ms);
        const auto landedBefore = run.times<Landed>().size();
        run.battle.resume();
        run.runTo(9150ms);
        EXPECT_EQ(run.times<Landed>().size(), landedBefore) << c.mode;
        run.runTo(10000ms);
        EXPECT_EQ(firstSwing(run, Side::mine, 5200ms), c.resume) << c.mode;
    }
}

// The first enemy has 1 HP and falls to the card's first blow, which makes the second the last
// enemy, the one announced by a warning. The function enemies() is static because it is called
// while the fixture is still being constructed.
struct WarningTest : testing::Test {
    WarningTest() : run(stageRules(1), team({flatFighter("c1", 1e6, 1000)}), enemies()) {}
    static std::vector<Fighter> enemies() { return {flatFighter("e1", 1, 10), flatFighter("e2", 1e7, 10)}; }
    double lastEntrance() const { return ms(run.times<Entered>().back()); }
    Fight run;
};

TEST_F(WarningTest, TheLastEnemyComesAbout8800AfterTheOneBefore) {
    run.battle.start();
    run.runTo(20000ms);
    EXPECT_EQ(ms(run.times<Fell>()), std::vector<double>({4800}));
    // A warning logs two events, its start and its end. The fall at 4800 leads to a start at 7300
    // and an end at 13300, and the enemy enters 300 ms after that, 8800 ms after the fall.
    EXPECT_EQ(ms(run.times<Warning>()), std::vector<double>({7300, 13300}));
    EXPECT_EQ(lastEntrance(), 13600);
}

TEST_F(WarningTest, TheWarningsEndDoesNotReleaseAPause) {
    run.battle.start();
    run.runTo(8000ms);
    run.battle.pause();
    run.runTo(16000ms);
    EXPECT_EQ(run.times<Warning>().size(), 2u);  // Its own clock goes on under the pause menu.
    // Still only the card and the first enemy: the warning ended at 13300, but the entrance waits
    // for the continue at 16000 and follows 300 ms later.
    EXPECT_EQ(run.times<Entered>().size(), 2u);
    run.battle.resume();
    run.runTo(20000ms);
    EXPECT_EQ(lastEntrance(), 16300);
}

// Tapping slot 1 sets slot 0 cooling, with 20 seconds left at 10500. The pause lasts 10000 ms: a
// raid counts through it and frees the card at 30500, a stage adds it and frees the card at 40500.
// Looking 10 ms before and after pins the moment.
TEST(TimelineTest, CooldownsAreHeldByAStagePauseAndRunOnInARaid) {
    const struct {
        const char* mode;
        BattleRules rules;
        double free;
    } cases[] = {{"stage", stageRules(1), 40500}, {"raid", raidRules(), 30500}};
    for (const auto& c : cases) {
        Fight run(c.rules, team({test::cardOf("c1"), test::cardOf("c2")}), {flatFighter("e1", 1e9, 1)});
        run.battle.start();
        run.runTo(5000ms);
        run.battle.tap(1);
        run.runTo(10500ms);
        EXPECT_EQ(run.battle.side(Side::mine).fighters[0].cooldownShown, 20) << c.mode;
        run.battle.pause();
        run.runTo(20500ms);
        run.battle.resume();
        run.runTo(Millis(c.free - 10));
        EXPECT_TRUE(run.battle.side(Side::mine).fighters[0].cooling) << c.mode;
        run.runTo(Millis(c.free + 10));
        EXPECT_FALSE(run.battle.side(Side::mine).fighters[0].cooling) << c.mode;
    }
}

// The first cast opens the window without a bonus and the second raises it to 5. The combo must
// still stand 10 ms before the closing time and be gone 10 ms after it.
TEST(TimelineTest, TheComboWindowKeepsItsRhythmOnAStageAndRestartsInARaid) {
    const struct {
        const char* mode;
        BattleRules rules;
        double closes;
    } cases[] = {{"stage", stageRules(1), 15000}, {"raid", raidRules(), 14000}};
    for (const auto& c : cases) {
        Fight run(c.rules, team({caster()}), {flatFighter("e1", 1e9, 1)});
        run.battle.start();
        run.runTo(5000ms);
        run.battle.tap(0);
        EXPECT_EQ(run.battle.comboBonus(), 0) << c.mode;
        run.runTo(6500ms);
        run.battle.tap(0);  // During its own freeze: the window's second cast.
        EXPECT_EQ(run.battle.comboBonus(), 5) << c.mode;
        EXPECT_EQ(run.battle.combo(), 2) << c.mode;
        run.runTo(Millis(c.closes - 10));
        EXPECT_EQ(run.battle.combo(), 2) << c.mode;
        run.runTo(Millis(c.closes + 10));
        EXPECT_EQ(run.battle.combo(), 0) << c.mode;
    }
}

TEST(TimelineTest, AHealShownDuringASkillStandsBothFightersUp) {
    Fighter healer = test::cardOf("c1");
    Effect heal;
    heal.heal = 50;
    healer.skill = test::skillOf("HAS2", 1, 0, heal);
    // At full HP there would be nothing to restore, and the loop below waits for a heal with an
    // amount above 0.
    healer.hp = healer.maxHp / 2;
    Fight run(stageRules(1), team({healer}), {flatFighter("e1", 1e9, 1)});
    run.battle.start();
    run.runTo(5000ms);
    run.battle.tap(0);
    bool healed = false;
    // Moves in steps of 5 ms and stops at the first one that shows the heal, because the poses
    // must be read at that moment, before the battle moves on and changes them. The limit of 9000
    // ms keeps a missing heal from looping forever.
    for (Millis until = 5000ms; !healed && until < 9000ms; until += 5ms) {
        run.runTo(until, 5ms);
        for (const auto& [at, event] : run.log) {
            const auto* landed = std::get_if<Landed>(&event);
            healed = healed || (landed && landed->blow == Blow::heal && landed->amount > 0);
        }
    }
    ASSERT_TRUE(healed);
    EXPECT_EQ(run.battle.side(Side::mine).fighter().pose, Pose::standby);
    EXPECT_EQ(run.battle.side(Side::theirs).fighter().pose, Pose::standby);
}

}  // namespace
}  // namespace fivefold
