/*
 * Pins the fight's arithmetic, the stage bands and the rewards to worked numbers. The formulas are
 * called directly; one test builds a Battle, to show that a starting gauge alone changes nothing.
 * Several tests walk a table of cases and stream a case's input into the failure message, so that
 * a failing row can be told apart. Where chance matters, the rolls come from a scripted list,
 * which makes the drops exact.
 */
#include <gtest/gtest.h>

#include "battleFixture.h"
#include "gameFunction/fight/rewards.h"
#include "gameFunction/fight/stageNumbers.h"
#include "gameFunction/player/levels.h"

namespace fivefold {
namespace {

TEST(FormulaTest, ALevelOneCardHasItsBaseValues) {
    const Fighter card = cardFighter({2000, 280, 150});
    EXPECT_EQ(card.hp, 12840);
    EXPECT_EQ(card.maxHp, 12840);
    EXPECT_EQ(card.damage, 310);
    EXPECT_EQ(card.avoid, 152);
    EXPECT_EQ(card.crit, 237);
}

TEST(FormulaTest, MissThresholds) {
    const struct {
        double hitCorrect, avoid, threshold;
    } cases[] = {{250, 500, 15.99}, {250, 81, 4.2495},   {250, 655, 19.1114},
                 {250, 0, 0},       {250, 1000, 24.894}, {250, 321, 11.781}};
    for (const auto& c : cases) EXPECT_NEAR(missThreshold(c.hitCorrect, c.avoid), c.threshold, 0.005) << c.avoid;
}

TEST(FormulaTest, PropertiesBeatInACircleByTheTuningTable) {
    const GameSet shipped;
    // The first argument has the upper hand in 1 over 0, 2 over 1 and 0 over 2. The reverse pairs
    // tested here get the lower factor, and equal ones get 1.
    EXPECT_EQ(propertyFactor(1, 0, shipped), 1.5);
    EXPECT_EQ(propertyFactor(2, 1, shipped), 1.5);
    EXPECT_EQ(propertyFactor(0, 2, shipped), 1.5);
    EXPECT_EQ(propertyFactor(0, 1, shipped), 0.75);
    EXPECT_EQ(propertyFactor(2, 0, shipped), 0.75);
    EXPECT_EQ(propertyFactor(1, 1, shipped), 1);
    GameSet tuned;
    // pro_2 takes the place of the 1.5 for the stronger property, pro_0 that of the 0.75 for the
    // weaker.
    tuned.pro_2 = 2;
    tuned.pro_0 = 0.5;
    EXPECT_EQ(propertyFactor(1, 0, tuned), 2);
    EXPECT_EQ(propertyFactor(0, 1, tuned), 0.5);
}

TEST(FormulaTest, StageBandsAreOpenAtBothEnds) {
    // The rows sit on the edges: 7 and 39 get no bonus while 8 and 38 get 0.02, so a comparison
    // that let an edge in would fail here.
    const struct {
        int stage;
        double growth, gauge;
    } cases[] = {{5, 0, 1},        {7, 0, 1},         {8, 0.02, 1.1},    {38, 0.02, 1.1}, {39, 0, 1},
                 {40, 0.025, 1.5}, {71, 0, 1},        {72, 0.03, 2},     {103, 0, 1},     {104, 0.04, 2.5},
                 {135, 0, 1},      {136, 0.005, 3.5}, {166, 0.005, 3.5}, {167, 0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(enemyGrowthBonus(c.stage), c.growth) << c.stage;
        EXPECT_EQ(enemyGaugeFactor(c.stage), c.gauge) << c.stage;
        EXPECT_EQ(stageRules(c.stage).opponentGaugeStart, 50000 * c.gauge) << c.stage;
    }
}

TEST(FormulaTest, TheGaugeDistanceFromHalfMovesAttackAvoidAndCrit) {
    // The rows lie on one line, (gauge - 50000) / 50000 x 0.75: 90000 gives 0.8 x 0.75 = 0.6. The
    // line is not capped at a full gauge's worth, as 125000 gives 1.125.
    const struct {
        double gauge, modifier;
    } cases[] = {{90000, 0.6}, {60000, 0.15}, {50000, 0}, {30000, -0.3}, {10000, -0.6}, {125000, 1.125}};
    for (const auto& c : cases) {
        EXPECT_NEAR(bcModifierOf(c.gauge, GameSet{}), c.modifier, 1e-9) << c.gauge;
        // A gauge that starts away from half adds nothing, and shows no trend, until a gauge first changes.
        BattleRules rules;
        rules.opponentGaugeStart = c.gauge;
        test::ScriptedRandom random;
        Fighter enemy = test::flatFighter("e1", 1000, 100);
        Battle battle(rules, test::team({test::cardOf("c1")}), {enemy}, random, nullptr);
        EXPECT_EQ(battle.side(Side::theirs).bcModifier, 0) << c.gauge;
        EXPECT_EQ(battle.side(Side::theirs).trend, BcTrend{}) << c.gauge;
        EXPECT_EQ(battle.side(Side::theirs).fighter().damage, 100) << c.gauge;
    }
}

TEST(FormulaTest, GradesOfTheFinalGauge) {
    const GameSet gameSet;
    // A bound belongs to the higher grade: 19999 still gives 1, 20000 already 1.2.
    EXPECT_EQ(bcGrade(19999, gameSet), 1);
    EXPECT_EQ(bcGrade(20000, gameSet), 1.2);
    EXPECT_EQ(bcGrade(50000, gameSet), 1.4);
    EXPECT_EQ(bcGrade(70000, gameSet), 1.7);
}

TEST(FormulaTest, PlayTimeText) {
    EXPECT_EQ(playTimeText(45), "00:45");
    EXPECT_EQ(playTimeText(75), "01:15");
    // Minutes do not roll over into hours: 3725 s is 62 x 60 + 5.
    EXPECT_EQ(playTimeText(3725), "62:05");
    EXPECT_EQ(playTimeText(5999), "99:59");
    EXPECT_EQ(playTimeText(6000), "100:00");
}

TEST(FormulaTest, CardExperienceClimbsByEachLevelsNeed) {
    const GameSet gameSet;
    // The needs can be read from the rows: 2000 + 78 = 2078 for level 1 and 3922 + 2311 = 6233 for
    // level 2. A gain of 12000 from nothing pays both and leaves 3689 at level 3.
    const struct {
        int lv;
        double expValue, gain;
        int wantLv;
        double wantExp, wantNext;
    } cases[] = {
        {1, 0, 2000, 1, 2000, 78},
        {1, 0, 6000, 2, 3922, 2311},
        {1, 0, 12000, 3, 3689, 6699},
        {1, 2000, 11304, 3, 4993, 5395},
        {1, 2000, 70, 1, 2070, 8},
        // Counted once: 3922 of 6233 and one more is still level 2.
        {2, 3922, 1, 2, 3923, 2310},
    };
    for (const auto& c : cases) {
        OwnedCard card;
        card.lv = c.lv;
        card.maxLv = 40;
        card.expValue = c.expValue;
        card.maxExp = cardExpCalculus(0, c.lv, gameSet).need;
        card.nextLvExp = card.maxExp - card.expValue;
        cardGainsExperience(card, c.gain, gameSet);
        EXPECT_EQ(card.lv, c.wantLv) << c.gain;
        EXPECT_EQ(card.expValue, c.wantExp) << c.gain;
        EXPECT_EQ(card.nextLvExp, c.wantNext) << c.gain;
    }
}

TEST(FormulaTest, ACardAtItsHighestLevelStillPaysEachNeed) {
    const GameSet gameSet;
    OwnedCard card;
    card.lv = card.maxLv = 20;
    card.maxExp = cardExpCalculus(0, 20, gameSet).need;
    // Two whole needs are paid and half of one is left, yet the level stays at 20, so the result
    // is false.
    EXPECT_FALSE(cardGainsExperience(card, card.maxExp * 2.5, gameSet));
    EXPECT_EQ(card.lv, 20);
    EXPECT_NEAR(card.expValue, card.maxExp * 0.5, 1);
}

TEST(FormulaTest, ADropScalesByGoldAndGradeAndRoundsUp) {
    // The 0 passes the chance of 100, then 75 is the amount between 50 and 100: 75 x 1.7 = 127.5,
    // which becomes 128.
    test::ScriptedRandom random({0, 75});
    const auto won = rollDrop(Drop{"m05", "mat1", 100, 50, 100, 1}, 1, 1.7, random);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->amount, 128);
    // A roll of 46 misses a chance of 45.
    test::ScriptedRandom unlucky({46});
    EXPECT_FALSE(rollDrop(Drop{"m05", "mat1", 45, 1, 1, 0}, 1, 1, unlucky));
    test::ScriptedRandom exact({0, 1});
    EXPECT_EQ(rollDrop(Drop{"", "cs1", 100, 1, 1, 1}, 2, 1.2, exact)->amount, 3);  // 2.4 rounds up.
}

TEST(FormulaTest, TheMvpNeedsAScoreAndTiesKeepTheEarlierSlot) {
    const GameSet gameSet;
    std::vector<Fighter> team = test::team({test::cardOf("c1"), test::cardOf("c2"), test::cardOf("c3")});
    EXPECT_FALSE(theMvp(team, gameSet));
    // Over equal showTicks, damage dealt in slot 1 ties with damage taken in slot 2. The lower
    // index keeps the tie until one point of healing breaks it.
    team[1].totalDamage = 100;
    team[1].showTicks = 2;
    team[2].totalHurt = 50;  // 50 x 2, the same score.
    team[2].showTicks = 2;
    EXPECT_EQ(theMvp(team, gameSet), 1);
    team[2].totalHeal = 1;
    EXPECT_EQ(theMvp(team, gameSet), 2);
}

}  // namespace
}  // namespace fivefold
