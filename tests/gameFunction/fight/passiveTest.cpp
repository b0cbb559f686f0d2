/*
 * Tests when a card's two passive slots, passive and possession, fire, how often, and what their
 * heals and blows count for. A passive is made of a trigger and an effect, put on a card before
 * the Fight is built, and then judged by the Landed events or by the fighters' totals. The runs
 * are timed around the moment the battle-start passives fire, so the end times given to runTo
 * decide which doses and ordinary blows are included.
 */
#include <gtest/gtest.h>

#include "battleFixture.h"

namespace fivefold {
namespace {

using test::cardOf;
using test::Fight;
using test::flatFighter;
using test::team;

// Battle-start passives fire at this point, after the opening. Tests add their own span to it.
constexpr Millis fightBegins = 3500ms;

Passive passiveOf(Trigger trigger, Effect effect) {
    // Filled by position, so it relies on Passive declaring its trigger before its effect.
    return {trigger, effect};
}

/// How many amounts of a kind landed on a side.
std::size_t landings(const Fight& run, Side side, Blow blow) {
    std::size_t n = 0;
    // The condition is a bool and adds 1 or 0 for each event.
    for (const Landed& l : run.all<Landed>()) n += l.side == side && l.blow == blow;
    return n;
}

TEST(PassiveTest, BattleStartRepeatsNeedAKeepTimeAndThenRunToTheEnd) {
    // The pointer to member lets one loop set a different effect field in each row.
    const struct {
        const char* name;
        double Effect::*field;
        double keep;
        Side side;
        Blow blow;
        bool repeats;
    } cases[] = {
        {"heal, no keep time", &Effect::hpHeal, 0, Side::mine, Blow::heal, false},
        {"heal, a keep time of 1", &Effect::hpHeal, 1, Side::mine, Blow::heal, true},
        {"damage, no keep time", &Effect::hpDamage, 0, Side::theirs, Blow::passive, false},
        {"damage, a keep time of 1", &Effect::hpDamage, 1, Side::theirs, Blow::passive, true},
    };
    for (const auto& c : cases) {
        Fighter card = cardOf("c1");
        // Leaves room below the maximum, so that a heal has something to restore.
        card.hp = 100;
        Effect effect;
        effect.*c.field = 1;
        effect.keepSeconds = c.keep;
        card.passive = passiveOf(Trigger::battleStart, effect);
        Fight run(stageRules(1), team({card}), {flatFighter("e1", 1e9, 0)});
        run.battle.start();
        // Six seconds hold at least five doses at one per second. As the keep time is just 1, five
        // doses also show that it switches the repeats on but does not limit them.
        run.runTo(fightBegins + 6000ms);
        const std::size_t doses = landings(run, c.side, c.blow);
        if (c.repeats) {
            EXPECT_GE(doses, 5u) << c.name;
        } else {
            EXPECT_EQ(doses, 1u) << c.name;
        }
    }
}

TEST(PassiveTest, AFiringReadsItsCardOnceBeforeAnyOfItsEffects) {
    Fighter card = cardOf("c1");  // Attack 310.
    Effect raise;
    raise.atkUp = 100;
    card.passive = passiveOf(Trigger::battleStart, raise);
    Effect strike;
    // Two effects fire at the same moment: one doubles the attack, the other strikes with 100
    // percent of it.
    strike.damage = 100;
    card.possession = passiveOf(Trigger::battleStart, strike);
    Fight run(stageRules(1), team({card}), {flatFighter("e1", 1e9, 0)});
    run.battle.start();
    // Stops 1 ms after the passives fire, before an ordinary blow can land, so the single Landed
    // event is the strike.
    run.runTo(fightBegins + 1ms);
    const auto landed = run.all<Landed>();
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0].amount, 310);  // Not the raised 620.
    EXPECT_EQ(run.battle.fighter(Side::mine, 0).damage, 620);
}

/// Only a skill's heal blow and life steal count towards the MVP score; passive heals, team heals and repeats do not.
TEST(PassiveTest, OnlyHealBlowsAndLifeStealScore) {
    enum class Source { possession, passive, skill };
    const struct {
        const char* name;
        Source source;
        Trigger trigger;
        double Effect::*field;
        int target;
        double keep;
        bool scored, mateHealed;
    } cases[] = {
        {"an on-hit team heal", Source::possession, Trigger::hit, &Effect::hpHeal, 2, 0, false, true},
        {"a team heal repeating each second", Source::passive, Trigger::battleStart, &Effect::hpHeal, 2, 1, false,
         true},
        {"life steal from the battle's start", Source::passive, Trigger::battleStart, &Effect::heal, 0, 0, true, false},
        {"a team heal skill", Source::skill, Trigger::never, &Effect::heal, 2, 0, true, true},
    };
    for (const auto& c : cases) {
        Effect effect;
        // hpHeal goes by hp and heal by attack, so the two kinds get different percentages.
        effect.*c.field = c.field == &Effect::hpHeal ? 5 : 10;
        effect.target = c.target;
        effect.keepSeconds = c.keep;
        Fighter card = cardOf("c1");
        card.hp = 100;
        // A skill has no trigger of its own here and waits for the tap at 5000; the two passive
        // slots fire by themselves.
        if (c.source == Source::skill) {
            card.skill = test::skillOf("HAS2", 1, 0, effect);
        } else {
            (c.source == Source::possession ? card.possession : card.passive) = passiveOf(c.trigger, effect);
        }
        Fighter mate = cardOf("c2");
        mate.hp = 100;
        Fight run(stageRules(1), team({card, mate}), {flatFighter("e1", 1e9, 50)});
        run.battle.start();
        run.runTo(5000ms);
        if (c.source == Source::skill) run.battle.tap(0);
        run.runTo(10000ms);
        EXPECT_EQ(run.battle.fighter(Side::mine, 0).totalHeal > 0, c.scored) << c.name;
        // The mate's total stays 0 even where its hp rises: a heal is scored for the one who gives
        // it, not for the one who receives it.
        EXPECT_EQ(run.battle.fighter(Side::mine, 1).totalHeal, 0) << c.name;
        EXPECT_EQ(run.battle.fighter(Side::mine, 1).hp > 100, c.mateHealed) << c.name;
    }
}

TEST(PassiveTest, ATeamHealDoesNotRaiseACardAtZeroHpBeforeItIsMarked) {
    Fighter card = cardOf("c1");
    Effect heal;
    heal.hpHeal = 5;
    heal.target = 2;
    card.possession = passiveOf(Trigger::hit, heal);
    // The enemy's blows land every 250 ms from 4425 on; the status tick marks fallen cards at 4300, 4500, ...
    Fight run(stageRules(1), team({card, cardOf("c2")}), {flatFighter("e1", 1e9, 1, 4)});
    run.battle.start();
    // The window up to 4450 holds the blow at 4425 but no status tick, so the heal meets a mate
    // with hp of -1 that is not yet marked. The tick at 4500 then marks it, which a heal above
    // zero would have prevented.
    run.runTo(4400ms);
    Fighter& mate = run.battle.fighter(Side::mine, 1);
    mate.hp = -1;  // As a skill's hit on the bench leaves it until the next status tick.
    run.runTo(4450ms);
    EXPECT_EQ(mate.hp, -1);
    run.runTo(4600ms);
    EXPECT_TRUE(mate.fallen);
}

}  // namespace
}  // namespace fivefold
