/*
 * Follows a raid from the server's text to the battle's end. The tier and drop tables come first,
 * then the parsing of a card and level, the handling of late answers, the building of the boss and
 * the rules by which a raid differs from a stage. A small hand-made catalogue and scripted draws
 * fix the numbers, so the results can be checked exactly. Several expectations depend on the order
 * in which the code takes its draws.
 */
#include <gtest/gtest.h>

#include "gameFunction/boss/raidChallenge.h"
#include "gameFunction/boss/raidRules.h"
#include "gameFunction/boss/raidTables.h"
#include "gameFunction/fight/battleFixture.h"
#include "gameFunction/fight/bcTrend.h"
#include "gameFunction/fight/stageSetup.h"

namespace fivefold {
namespace {

using test::ScriptedRandom;

/// Card c12 of a special skill, c7 of a plain one, the empty card c0, and the skills they name.
Catalogue bossCatalogue() {
    CatalogueTables t;
    // Writes the same record to each language's table, so a lookup gives the same result whatever
    // language it asks for.
    auto everywhere = [](auto& localised, const std::string& key, const auto& record) {
        for (auto& table : localised) table[key] = record;
    };
    CardRecord card;
    card.id = "c12";
    card.hp = 20000;
    card.damage = 1000;
    card.avoid = 300;
    card.crit = 700;
    card.hitCorrect = 250;
    card.aspd = 1.2;
    card.property = 2;
    card.activeSkill = "AS4";
    everywhere(t.characters, "c12", card);
    // The record is reused, so c7 shares all of c12's numbers and differs only in its id and
    // active skill.
    card.id = "c7";
    card.activeSkill = "AS2";
    everywhere(t.characters, "c7", card);
    CardRecord empty;
    // The empty card's id is "0" although its key is c0.
    empty.id = "0";
    everywhere(t.characters, "c0", empty);
    for (const char* id : {"AS2", "AS4", "AS16", "AS17", "AS18", "AS20"}) {
        SkillRecord skill;
        skill.id = id;
        skill.combolv = 1;
        everywhere(t.chaskills, id, skill);
    }
    return Catalogue(std::move(t));
}

/// The boss of card `card` at `level`, its draws all the least.
Fighter bossAt(const char* card, int level, const Catalogue& catalogue) {
    RaidStage stage;
    stage.bossCard = card;
    stage.level = level;
    ScriptedRandom draws;
    return bossFighter(stage, catalogue, draws);
}

TEST(RaidTablesTest, TheLevelPicksTheTier) {
    // The levels stand on both sides of each border: 19 and 20, 29 and 30, 39 and 40. The last
    // tier has no upper border up to 999.
    const struct {
        int level;
        RaidTier tier;
    } cases[] = {{1, {5, 10, 1}},   {19, {5, 10, 1}},  {20, {10, 15, 3}},  {29, {10, 15, 3}},
                 {30, {15, 20, 5}}, {39, {15, 20, 5}}, {40, {20, 25, 10}}, {999, {20, 25, 10}}};
    for (const auto& c : cases) EXPECT_EQ(raidTier(c.level), c.tier) << c.level;
}

TEST(RaidTablesTest, TheDropTableWinsOnTheWholeDrawsOfItsFractionalChances) {
    // Tier 2: D is 15, so D / 4 = 3.75 wins on the draws 0 to 3, D / 5 = 3 on 0 to 3, D / 2 = 7.5 on 0 to 7.
    const auto rows = bossDrops(25);
    // Must stop the test on a mismatch, because the rows up to index 25 are read below.
    ASSERT_EQ(rows.size(), 26u);
    EXPECT_EQ(rows[0], (Drop{"boss", "mat1", 100, 500, 2000, 1}));
    EXPECT_EQ(rows[1], (Drop{"boss", "mat2", 50, 200, 500, 1}));
    const struct {
        std::size_t row;
        const char* no;
        int chance;
    } cases[] = {{2, "csp4", 15},  {6, "csp10", 15}, {7, "csp21", 3}, {12, "csp26", 3},
                 {17, "csp32", 3}, {18, "mat8", 7},  {25, "mat30", 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(rows[c.row].no, c.no);
        EXPECT_EQ(rows[c.row].chance, c.chance) << c.no;
        EXPECT_EQ(rows[c.row].amount, 1);
        EXPECT_EQ(rows[c.row].switchOn, 1);
    }
    // Level 45 lies in the tier {20, 25, 10}, so D is 25 and D / 4 is 6.25.
    EXPECT_EQ(bossDrops(45)[7].chance, 6) << "6.25 wins on the draws 0 to 6";
}

TEST(RaidTablesTest, TheStageSetDrawsItsPrizesAnewAndKeepsTheTier) {
    // The scripted draws are the only difference between the two calls, so the prizes may differ
    // while the cost may not.
    ScriptedRandom first({0, 0}), last({9, 15});
    const RaidStage a = bossStageSet("c12", 35, first);
    const RaidStage b = bossStageSet("c12", 35, last);
    // Level 35 lies in the tier {15, 20, 5}: its first number is the cost and its last the boss
    // card's chance.
    EXPECT_EQ(a.energe, 15);
    EXPECT_EQ(a.bossCardChance, 5);
    EXPECT_EQ(a.exp, 1000);
    EXPECT_EQ(a.goldpm, 2);
    EXPECT_EQ(std::make_pair(a.bonus1, a.bonus2), std::make_pair(std::string("mat3"), std::string("csp4")));
    EXPECT_EQ(std::make_pair(b.bonus1, b.bonus2), std::make_pair(std::string("mat30"), std::string("csp32")));
    EXPECT_EQ(b.energe, a.energe);
}

TEST(BossChallengeTest, OnlyTwoWholeNumbersNamingACardAndALevelInRangeAreABoss) {
    const Catalogue catalogue = bossCatalogue();
    // The text carries the card's number without the letter: "12" names the key c12.
    EXPECT_EQ(raidBossOf("12,35", catalogue), (RaidBoss{"c12", 35}));
    EXPECT_EQ(raidBossOf("7,999", catalogue), (RaidBoss{"c7", 999}));
    // Among these, "12,0" and "12,1000" lie just outside the levels 1 to 999, "0,5" names the
    // empty card and "13,5" a card that the catalogue lacks. A fraction, a third number, a leading
    // blank or the key's own letter also spoils the whole text.
    for (const char* none :
         {"no", "fail", "", "12", "12,0", "12,-3", "12,1000", "0,5", "13,5", "12,3.5", "c12,5", "12,35,1", " 12,35"}) {
        EXPECT_FALSE(raidBossOf(none, catalogue)) << '"' << none << '"';
    }
}

TEST(BossChallengeTest, OnlyTheNewestAnswerCountsAndTheOkFixesTheBoss) {
    const Catalogue catalogue = bossCatalogue();
    BossChallenge challenge;
    // Each request gets its own number, and the answer must bring it back. The second request
    // makes the first number stale, even though its text names a valid boss.
    const int first = challenge.ask();
    const int second = challenge.ask();
    EXPECT_EQ(challenge.answered(first, "12,35", catalogue), BossChallenge::Answer::stale);
    EXPECT_FALSE(challenge.offer());
    EXPECT_EQ(challenge.answered(second, "7,10", catalogue), BossChallenge::Answer::boss);
    ScriptedRandom random;
    const auto stage = challenge.accept(random);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->bossCard, "c7");
    // Level 10 lies in the lowest tier, which costs 5.
    EXPECT_EQ(stage->energe, 5);

    // A new request and its answer come after the OK: the accepted raid keeps its boss, cost and prizes.
    const RaidStage accepted = *stage;  // NOLINT(performance-unnecessary-copy-initialization): kept as it was
    const int third = challenge.ask();
    EXPECT_FALSE(challenge.accept(random)) << "no boss while a request is under way";
    EXPECT_EQ(challenge.answered(third, "12,45", catalogue), BossChallenge::Answer::boss);
    EXPECT_EQ(*stage, accepted);
    // A number that was not given out by the latest request is stale too, so this "no" cannot
    // withdraw the boss just offered.
    EXPECT_EQ(challenge.answered(third + 1, "no", catalogue), BossChallenge::Answer::stale);
    const int fourth = challenge.ask();
    EXPECT_EQ(challenge.answered(fourth, "no", catalogue), BossChallenge::Answer::noBoss);
    // Unlike the stale "no" above, this one belongs to the latest request, so the offer of c12 is
    // gone.
    EXPECT_FALSE(challenge.offer());
}

TEST(BossFighterTest, ScalesByTheLevelMinusOneAndSwapsASpecialSkill) {
    const Catalogue catalogue = bossCatalogue();
    // Each level above the first adds 1500 hp and 48 damage for this card, so level 21 has 20 x
    // 1500 = 30000 and 20 x 48 = 960. Level 1 has neither. Avoid and crit stay the card's own at
    // every level.
    const struct {
        int level;
        double hp, damage;
    } cases[] = {{1, 0, 0}, {2, 1500, 48}, {21, 30000, 960}};
    for (const auto& c : cases) {
        const Fighter boss = bossAt("c7", c.level, catalogue);
        EXPECT_FALSE(boss.card);
        EXPECT_DOUBLE_EQ(boss.hp, c.hp) << c.level;
        EXPECT_DOUBLE_EQ(boss.maxHp, c.hp);
        EXPECT_DOUBLE_EQ(boss.oldDamage, c.damage);
        EXPECT_EQ(boss.oldAvoid, 300);
        EXPECT_EQ(boss.oldCrit, 700);
        EXPECT_EQ(boss.skill->id, "AS2");
        EXPECT_GT(boss.trigger.countdown, 0) << "the boss never casts";
    }
    RaidStage special;
    special.bossCard = "c12";
    special.level = 30;
    // Casts left, cooldown, threshold, countdown, then the stand-in's draw.
    ScriptedRandom random({2, 4, 10, 2, 3});
    EXPECT_EQ(bossFighter(special, catalogue, random).skill->id, "AS20");
}

TEST(BossFighterTest, ALevelOneBossShowsAnEmptyBarAndFallsToTheFirstBlowEvenAMiss) {
    const Catalogue catalogue = bossCatalogue();
    const Fighter boss = bossAt("c7", 1, catalogue);
    // Both hp and maxHp are 0 here, and a bare division would give NaN instead of an empty bar.
    EXPECT_EQ(hpBarShare(boss), 0);

    Fighter blind = test::cardOf("c1");
    blind.hitCorrect = -1e6;  // Every swing misses.
    test::Fight run(raidRules(), test::team({blind}), {boss}, raidOpponent());
    run.battle.start();
    run.runTo(10s);
    ASSERT_TRUE(run.battle.finished());
    EXPECT_TRUE(run.battle.result().won);
    const auto landed = run.all<Landed>();
    ASSERT_FALSE(landed.empty());
    // The first blow to land is a miss and does no damage, yet the raid is won: a boss with no hp
    // falls as soon as a blow is settled.
    EXPECT_EQ(landed.front().blow, Blow::miss);
}

TEST(RaidRulesTest, NoWarningComesBeforeTheBossAndItsSkillIsNeverCast) {
    const Catalogue catalogue = bossCatalogue();
    Fighter boss = bossAt("c12", 400, catalogue);
    // Both fields are lowered so that the boss cannot end the fight early. At level 400 it has 399
    // x 1500 = 598500 hp, so it outlasts the 60 s as well.
    boss.damage = boss.oldDamage = 1;
    test::Fight run(raidRules(), test::team({test::cardOf("c1", 2000, 1)}), {boss}, raidOpponent());
    run.battle.start();
    run.runTo(60s);
    EXPECT_FALSE(run.battle.finished());
    EXPECT_TRUE(run.times<Warning>().empty());
    // The player's own cut-ins are allowed; one on the other side would mean that the boss had
    // cast.
    for (const CutIn& cut : run.all<CutIn>()) EXPECT_EQ(cut.side, Side::mine);
    // The status tick of 50 ms counts the field card's time four times as fast as a stage's.
    EXPECT_GT(run.battle.side(Side::mine).fighters[0].showTicks, 50 * 18);
}

TEST(RaidRulesTest, AFreezesEndAsksTheAttackPassiveOnceMoreThanAStage) {
    // The card heals by its attack passive at every step of its loop that passes the gate. On a stage the loop
    // restarted at the freeze's end swings at once; in a raid it is superseded by the one 300 ms later, and its
    // step asks the passive without a swing.
    const struct {
        const char* mode;
        BattleRules rules;
        // How many heals are expected beyond one for each swing.
        std::size_t extra;
    } cases[] = {{"stage", stageRules(1), 0}, {"raid", raidRules(), 1}};
    for (const auto& c : cases) {
        Fighter card = test::flatFighter("c1", 1e6, 10);
        card.skill = test::skillOf("HAS1", 1, 0);
        Effect heal;
        heal.heal = 10;
        card.passive = Passive{Trigger::attack, heal};
        test::Fight run(c.rules, test::team({card}), {test::flatFighter("e1", 1e7, 10)});
        run.battle.start();
        run.runTo(5100ms);
        run.battle.tap(0);
        run.runTo(12000ms);
        // Exactly one skill, and so one freeze, must have ended; otherwise the extra heal could
        // not be put down to it.
        ASSERT_EQ(run.times<SkillOver>().size(), 1u) << c.mode;
        std::size_t swings = 0, heals = 0;
        // Each comparison adds 0 or 1 to the count.
        for (const Swung& s : run.all<Swung>()) swings += s.side == Side::mine;
        for (const Landed& l : run.all<Landed>()) heals += l.side == Side::mine && l.blow == Blow::heal;
        EXPECT_EQ(heals, swings + c.extra) << c.mode;
    }
}

TEST(RaidRulesTest, TheTrendIconFollowsTheStagesBands) {
    // The neighbours 66499 and 66500 pin the border between the first and second step of the rise.
    // The extreme gauges show that the icon stops at the third step in both directions.
    const struct {
        double gauge;
        BcTrend trend;
    } cases[] = {{50000, {false, 0}}, {60000, {true, 1}},  {66499, {true, 1}},  {66500, {true, 2}}, {83000, {true, 3}},
                 {90000, {true, 3}},  {30000, {false, 2}}, {10000, {false, 3}}, {0, {false, 3}}};
    for (const auto& c : cases) EXPECT_EQ(bcTrend(c.gauge, GameSet{}), c.trend) << c.gauge;
}

}  // namespace
}  // namespace fivefold
