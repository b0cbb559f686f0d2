/*
 * Carries a skill from its cast through cut-in and freeze to its effects, and applies passives to
 * the same fighters. A cast starts the cut-in; when that is over the freeze begins and the skill
 * acts, by its id or by the numbers in its effect record, until freezeEnds reopens the battle. A
 * skill's damage and its caster's heal become hits that pass through attackAction and land, while
 * passives change HP directly. Timed raises are applied at once and paired with a timer that takes
 * the same amount back. Gauge changes can end the fight midway, so finished_ is tested again after
 * them.
 */
#include <algorithm>
#include <cmath>

#include "gameFunction/fight/battle.h"

namespace fivefold {

namespace {

constexpr Millis cutInLength = 1000ms;
constexpr double skillKeepExtra = 2.1;  ///< Seconds a skill's timed effect lasts beyond its own.

Millis seconds(double value) {
    return Millis(value * 1000);
}

bool isOneOf(const std::string& id, std::initializer_list<const char*> ids) {
    return std::any_of(ids.begin(), ids.end(), [&](const char* other) { return id == other; });
}

}  // namespace

// Reads the player's pool whichever fighter is given. The silent field counts running effects, so
// all of them must have run out.
bool Battle::castable(const Fighter& f) const {
    return f.skill && f.skillReady && f.silent == 0 && f.skill->cost <= side(Side::mine).sp;
}

// The current fighter must have a skill; this is not tested here. The combo step comes first, so
// this cast's own bonus already counts when skillEffect reads it.
void Battle::castMine() {
    Fighter& caster = mine_.fighter();
    comboStep();
    changeSp(Side::mine, -caster.skill->cost);
    moveComboChain(Side::mine, caster.skill->comboLevel, mine_.current);
    const Key key = pair();
    // The cut-in waits for a timer step of its own. If the opponent's skill is running by then, no
    // cut-in begins, though the cost is already paid.
    after(0ms, [this, key] {
        if (finished_) return;
        touchAble_ = false;
        if (!theirs_.skillRunning) cutIn(Side::mine, key);
    });
}

void Battle::opponentCasts() {
    if (finished_ || paused_ || skillRun_) return;
    Fighter& caster = theirs_.fighter();
    if (!caster.skill || caster.hp <= 0) return;  // An enemy at 0 hp does not cast.
    // Without this rule an opponent's cast moves neither its SP nor its combo chain.
    if (rules_.opponentPaysSp) {
        changeSp(Side::theirs, -caster.skill->cost);
        moveComboChain(Side::theirs, caster.skill->comboLevel, theirs_.current);
    }
    cutIn(Side::theirs, pair());
}

// Each cast refills the countdown, and each cast after the first in a window adds to the bonus:
// with a buff of 10, three casts leave 0, 10 and 20.
void Battle::comboStep() {
    comboSeconds_ = rules_.gameSet.comboTime;
    if (rules_.comboRestartsOnCast) comboTimer_.cancel();
    if (!comboTimer_.pending()) {
        comboTimer_ = keep(scheduler_.after(fightScope_, 1s, [this] { comboTick(); }), battleHolds);
    }
    if (combo_ > 0) comboBonus_ += rules_.gameSet.comboBuff;
    ++combo_;
}

// A window of 3 goes to 2, then 1, and the third tick closes it, clearing the count and the bonus.
void Battle::comboTick() {
    if (comboSeconds_ - 1 > 0) {
        --comboSeconds_;
        comboTimer_ = keep(scheduler_.after(fightScope_, 1s, [this] { comboTick(); }), battleHolds);
    } else {
        comboSeconds_ = combo_ = 0;
        comboBonus_ = 0;
    }
}

// Readies the skills that may follow a cast. After level 1, levels 1 and 2 are ready and level 3
// stays as it was; after level 2, levels 1 and 3 are ready and level 2 is not; after level 3,
// level 1 is ready and level 2 is not. The caster is part of the loop, so a level 1 caster becomes
// ready again.
void Battle::moveComboChain(Side s, int level, int slot) {
    BattleSide& bs = side(s);
    bs.fighters[static_cast<std::size_t>(slot)].skillReady = false;
    // The opponent's chain frees cooldowns only while the player's combo window is open.
    const bool frees = s == Side::mine || comboSeconds_ > 0;
    for (int i = 0; i < static_cast<int>(bs.fighters.size()); ++i) {
        Fighter& f = bs.fighters[static_cast<std::size_t>(i)];
        if (!f.filled() || !f.skill) continue;
        const int c = f.skill->comboLevel;
        if (c == level + 1 || c == 1) {
            f.skillReady = true;
            // Cooldowns end for the next level up, and after level 3 for the level 1 skills that
            // begin the chain anew.
            if (frees && (c == level + 1 || level == 3)) endCooldown(s, i);
        } else if (c != 3) {
            f.skillReady = false;
        }
    }
}

void Battle::cutIn(Side s, Key key) {
    const int slot = s == Side::mine ? key.m : key.e;
    emit(CutIn{s, slot});
    skillRun_ = cutIn_ = true;
    side(s).skillRunning = true;
    // Shutting the gate here also drops blows already on their way, because land asks for
    // attackAble_ again.
    attackAble_ = touchAble_ = false;
    after(cutInLength, [this, s, key] { skillTakesEffect(s, key); });
}

void Battle::skillTakesEffect(Side s, Key key) {
    cutIn_ = false;
    const Fighter& caster = attacker(s, key);
    emit(SkillShown{s, s == Side::mine ? key.m : key.e, caster.effect});
    hold(freezeHold);
    // Numbers the freezes, so that a later one takes over: if freeze 5 starts before freeze 4 has
    // ended, the end of 4 does nothing and 5 reopens the battle.
    const unsigned generation = ++freezeGeneration_;
    after(rules_.freeze, [this, generation] { freezeEnds(generation); });  // Made after the hold, so it runs.
    // A copy, because recomputeCosts writes to the fighter's own skill while this one is being
    // applied.
    const Skill skill = *caster.skill;
    const bool isSpecial =
        isOneOf(skill.id, {"AS3", "AS4", "AS6", "AS19"}) ||
        (skill.id.starts_with("EAS") &&
         isOneOf(skill.id, {"EAS1", "EAS2", "EAS3", "EAS4", "EAS5", "EAS6", "EAS7", "EAS8", "EAS9", "EAS10", "EAS11",
                            "EAS12", "EAS13", "EAS14", "EAS42", "EAS43", "EAS44"}));
    if (isSpecial) {
        special(s, key, skill);
    } else {
        byFields(s, key, skill);
    }
}

void Battle::freezeEnds(unsigned generation) {
    if (generation != freezeGeneration_) return;  // Only the newest skill's end acts.
    skillRun_ = false;
    mine_.skillRunning = theirs_.skillRunning = false;
    touchAble_ = attackAble_ = true;
    emit(SkillOver{});
    release(freezeHold);
    // The release has to come first, since the freeze's own hold would keep holds_ above 0. Any
    // other hold still standing prevents the restart here.
    if (rules_.attacksAfterFreeze && bothReady() && holds_ == 0) startChains(*rules_.attacksAfterFreeze);
    resumed(rules_.resumeRestartAfterFreeze);
}

void Battle::special(Side s, Key key, const Skill& skill) {
    const std::string& id = skill.id;
    BattleSide& own = side(s);
    const int target = s == Side::mine ? key.m : key.e;
    const double keepFor = skill.effect.keepSeconds;
    if (id == "AS3" || id == "AS19") {
        // A reduction of 50 becomes a share of 0.5. recomputeCosts works it into the costs and
        // then clears the share.
        own.oneShotReduce = skill.effect.spReduce / 100;
        recomputeCosts(s);
    } else if (id == "AS4") {
        for (int i = 0; i < static_cast<int>(own.fighters.size()); ++i) endCooldown(s, i);
    } else if (id == "AS6") {
        // Readies every card with a skill, whatever its combo level; cooldowns are not touched.
        for (Fighter& f : own.fighters) f.skillReady = f.filled() && f.skill;
    } else if (id == "EAS1") {
        statusFor(other(s), keepFor, &Fighter::confuse);
    } else if (id == "EAS2") {
        statusFor(other(s), keepFor, &Fighter::unchange);
    } else if (id == "EAS3") {
        statusFor(other(s), keepFor, &Fighter::silent);
    } else if (id == "EAS4") {
        // The amount is fixed at the cast: an attack of 400 at 50 percent gives 200. Poison goes
        // to the player's cards only, hence key.m.
        poison(skill.effect.target, key.m, keepFor, attacker(s, key).damage * skill.effect.damage / 100, false);
    } else if (id == "EAS42" || id == "EAS43" || id == "EAS44") {
        poison(skill.effect.target, key.m, keepFor, skill.effect.hpDamage / 100, true);
    } else {
        // Numbers 5 to 9 grant the caster one immunity each without a timer; 10 to 14 grant the
        // same five for a time. For example, 12 gives (12 - 5) % 5 = 2, the immunity to property
        // 0.
        const int number = std::stoi(id.substr(3));
        const int which = (number - 5) % 5;  // normal, skill, property 0, 1, 2
        auto flag = [this, s, target, which]() -> bool& {
            Fighter& f = fighter(s, target);
            return which == 0 ? f.normalImmune : which == 1 ? f.skillImmune : f.propertyImmune[which - 2];
        };
        flag() = true;
        if (number >= 10) after(seconds(keepFor), [flag] { flag() = false; });
    }
}

// Raises a counter on every filled slot, bench included, so overlapping effects add up. Two
// 5-second effects begun at 0 and 3 seconds count 1, 2, 1 and reach 0 at 8 seconds.
void Battle::statusFor(Side s, double keepFor, int Fighter::*status) {
    for (int i = 0; i < static_cast<int>(side(s).fighters.size()); ++i) {
        if (!fighter(s, i).filled()) continue;
        ++(fighter(s, i).*status);
        after(seconds(keepFor), [this, s, i, status] {
            int& count = fighter(s, i).*status;
            count = std::max(0, count - 1);
        });
    }
}

// Target 3 poisons every filled card, any other target only the given slot. Amounts add up: 200
// and 100 make 300, and 100 remains when the first runs out.
void Battle::poison(int target, int slot, double keepFor, double amount, bool share) {
    std::vector<int> slots;
    for (int i = 0; i < static_cast<int>(mine_.fighters.size()); ++i) {
        if (mine_.fighters[static_cast<std::size_t>(i)].filled() && (target == 3 || i == slot)) slots.push_back(i);
    }
    for (int i : slots) {
        Fighter& f = fighter(Side::mine, i);
        f.poisoned = true;
        (share ? f.poisonShare : f.poisonDamage) += amount;
    }
    // The slots are kept by value, so the amount is taken back from the same cards that received
    // it.
    after(seconds(keepFor), [this, slots, amount, share] {
        for (int i : slots) {
            Fighter& f = fighter(Side::mine, i);
            (share ? f.poisonShare : f.poisonDamage) -= amount;
            if (f.poisonDamage <= 0 && f.poisonShare <= 0) f.poisoned = false;
        }
    });
}

void Battle::byFields(Side s, Key key, const Skill& skill) {
    const Fighter& caster = attacker(s, key);
    const int hits = std::max(1, skill.hits);
    // Spreads the hits over one attack period: a speed of 2 and 4 hits give 125 ms, so they start
    // at 0, 125, 250 and 375 ms with a quarter of the total each.
    const Millis interval = Millis(1000.0 / (caster.speed > 0 ? caster.speed : 1) / hits);
    // The totals are worked out once, before the first hit, so later changes to the stats do not
    // alter the remaining hits.
    const Totals totals = skillEffect(s, key, skill);
    if (finished_) return;
    // Extra hits of target 3 reach the bench of the side struck, never the caster's own team: the player's bench
    // from the opponent's skills and, where the rules say so, the opponent's from the player's.
    const bool bench = skill.effect.target == 3 && (s == Side::theirs || rules_.playerSkillsHitBench);
    if (totals.damage > 0) {
        changeGauge(s, rules_.gameSet.bcSkill);
        for (int i = 0; i < hits; ++i) {
            // These timers are made after the freeze's hold, like the one that ends it, so the
            // hits play during the freeze.
            after(interval * i, [=, this] {
                // The cut-in shut the gate, and land would drop the hit without this.
                attackAble_ = true;
                if (bench) hitBench(other(s), key, totals.damage / hits);
                attackAction(s, key, interval, true, totals.damage / hits, false, false);
            });
        }
    }
    if (totals.heal > 0) {
        for (int i = 0; i < hits; ++i) {
            after(interval * i, [=, this] {
                attackAble_ = true;
                attackAction(s, key, interval, true, totals.heal / hits, true, false);
            });
        }
    }
}

// Strikes the cards beside the field slot, which attackAction strikes itself. Bench hits move no
// gauge and emit no Landed event. Fallen opponents are passed over, so none is marked twice.
void Battle::hitBench(Side struck, Key key, double amount) {
    const Fighter& caster = attacker(other(struck), key);
    const int field = struck == Side::mine ? key.m : key.e;
    for (int j = 0; j < static_cast<int>(side(struck).fighters.size()); ++j) {
        Fighter& f = fighter(struck, j);
        if (j == field || !f.filled() || (struck == Side::theirs && f.fallen)) continue;
        f.hp -= roundUp(propertyFactor(caster.property, f.property, rules_.gameSet) * amount);
        // The player's cards are marked by the status tick; an opponent's card on the bench falls here.
        if (struck == Side::theirs && f.hp <= 0) markFallen(struck, j);
    }
}

Battle::Totals Battle::skillEffect(Side s, Key key, const Skill& skill) {
    const Effect& e = skill.effect;
    const int cSlot = s == Side::mine ? key.m : key.e;
    const Fighter& c = attacker(s, key);
    const Fighter& o = attacker(other(s), key);
    const bool team = e.target == 2 && c.card;  // A flat enemy's team skill acts on its caster.
    Totals totals;
    // Three shares add up. An attack of 200 at 150 percent gives 300, 10 percent of 1000 maximum
    // HP gives 100, and half of an opponent's attack of 100 gives 50: 450 in all. They are read
    // before the raises below, so a skill does not profit from its own raise.
    totals.damage = c.damage * e.damage / 100 + o.maxHp * e.hpDamage / 100 + o.damage * e.enemyAtkDamage / 100;
    auto others = [&](auto act) {
        for (int i = 0; i < static_cast<int>(side(s).fighters.size()); ++i) {
            if (i != cSlot && fighter(s, i).filled()) act(i);
        }
    };
    const double byAttack = c.damage * e.heal / 100;
    totals.heal += byAttack;
    // Teammates are healed at once; the caster's own share goes into the total and arrives with
    // the hits.
    if (team && byAttack != 0) others([&](int i) { heal(s, i, byAttack); });
    const double byMaxHp = c.maxHp * e.hpHeal / 100;
    totals.heal += byMaxHp;
    if (team && rules_.teamHpHeal && byMaxHp != 0) others([&](int i) { heal(s, i, byMaxHp); });
    totals.heal += o.damage * e.enemyAtkHeal / 100;
    const double keepFor = e.keepSeconds + skillKeepExtra;
    if (e.atkUp != 0 || e.avoidUp != 0) {
        if (team) others([&](int i) { timedRaise(s, i, true, e, keepFor); });
        timedRaise(s, cSlot, true, e, keepFor);
    }
    if (e.bc != 0) changeGauge(s, e.bc);
    if (e.bce != 0) changeGauge(other(s), e.bce);
    // Either gauge change may have ended the fight. Empty totals then leave nothing to strike.
    if (finished_) return {};
    if (e.spReduce != 0) timedCut(s, cSlot, e, keepFor);
    if (skill.stunSeconds != 0) {
        // The stun works at once, since land drops a stunned fighter's blows. With stunSeconds of
        // 3 it lasts 5.1 seconds.
        ++attacker(other(s), key).stun;
        stunTimer(other(s), skill.stunSeconds + skillKeepExtra);
    }
    if (e.powUp != 0 || e.vitUp != 0 || e.agiUp != 0) timedStats(s, cSlot, e, keepFor);
    if (s == Side::mine) {
        // A bonus of 20 turns 300 into 360. Heals already given to teammates above do not include
        // it.
        totals.damage *= 1 + comboBonus_ / 100;
        totals.heal *= 1 + comboBonus_ / 100;
    }
    return totals;
}

// Raises from passives on the player's cards have sums of their own; all others share one pair. A
// negative amount takes a raise back and needs the same skillKind, or it would come off the wrong
// sum.
void Battle::raise(Side s, int slot, bool skillKind, double atk, double avoid) {
    Fighter& f = fighter(s, slot);
    if (skillKind || !f.card || s == Side::theirs) {
        f.atkUp += atk;
        f.avoidUp += avoid;
    } else {
        f.pAtkUp += atk;
        f.pAvoidUp += avoid;
    }
    recomputeStats(f, side(s).bcModifier);
}

void Battle::raiseStats(Side s, int slot, double pow, double vit, double agi) {
    Fighter& f = fighter(s, slot);
    f.powUp += pow;
    f.vitUp += vit;
    f.agiUp += agi;
    recomputeBaseStats(f, side(s).bcModifier);
    // The new base stats may have lowered the maximum HP, and the redraw cuts the player's HP down
    // to it.
    showHp(s);
}

// Applies the raise and hands the timer a record with these two fields only; passing the whole
// effect would also take back values that other timers undo. Without a keep time no timer is made
// and the raise stays.
void Battle::timedRaise(Side s, int slot, bool skillKind, const Effect& e, double keepFor) {
    raise(s, slot, skillKind, e.atkUp / 100, e.avoidUp / 100);
    Effect taken;
    taken.atkUp = e.atkUp;
    taken.avoidUp = e.avoidUp;
    if (e.keepSeconds > 0) keepTimer(s, slot, keepFor, taken, skillKind);
}

void Battle::timedStats(Side s, int slot, const Effect& e, double keepFor) {
    raiseStats(s, slot, e.powUp / 100, e.vitUp / 100, e.agiUp / 100);
    Effect taken;
    taken.powUp = e.powUp;
    taken.vitUp = e.vitUp;
    taken.agiUp = e.agiUp;
    if (e.keepSeconds > 0) keepTimer(s, slot, keepFor, taken, false);
}

void Battle::timedCut(Side s, int slot, const Effect& e, double keepFor) {
    side(s).spReduce += e.spReduce / 100;
    recomputeCosts(s);
    Effect taken;
    taken.spReduce = e.spReduce;
    if (e.keepSeconds > 0) keepTimer(s, slot, keepFor, taken, false);
}

// Undoes what is set in the record by applying it with the opposite sign. The slot is fixed, so
// the raise leaves the fighter who got it, even if another is on the field by then.
void Battle::keepTimer(Side s, int slot, double keepFor, const Effect& taken, bool skillKind) {
    after(seconds(keepFor), [=, this] {
        if (finished_) return;
        if (taken.atkUp != 0 || taken.avoidUp != 0) raise(s, slot, skillKind, -taken.atkUp / 100, -taken.avoidUp / 100);
        if (taken.powUp != 0 || taken.vitUp != 0 || taken.agiUp != 0) {
            raiseStats(s, slot, -taken.powUp / 100, -taken.vitUp / 100, -taken.agiUp / 100);
        }
        side(s).spReduce = std::max(0.0, side(s).spReduce - taken.spReduce / 100);
        recomputeCosts(s);
    });
}

// Takes one stun back from the slot that was current when it was given. Only when the count
// reaches 0 and the fighter has HP left does a new chain start, since chainStep lets a stunned one
// lapse.
void Battle::stunTimer(Side stunned, double keepFor) {
    const int slot = side(stunned).current;
    after(seconds(keepFor), [this, stunned, slot] {
        Fighter& f = fighter(stunned, slot);
        f.stun = std::max(0, f.stun - 1);
        if (f.stun == 0 && f.hp > 0) startChain(stunned, 0ms);
    });
}

void Battle::recomputeCosts(Side s) {
    BattleSide& bs = side(s);
    for (Fighter& f : bs.fighters) {
        if (!f.filled() || !f.skill) continue;
        // Starts from baseCost each time, so cuts do not compound: a base of 100 with cuts of 0.25
        // and 0.5 costs 25.
        f.skill->cost = std::max(0.0, roundUp(f.baseCost * (1 - (bs.spReduce + bs.oneShotReduce))));
    }
    // A change of 0 leaves the pool alone and clears the one-shot cut, which must happen after the
    // loop has used it.
    changeSp(s, 0);
}

// Applies the fighter's passive and possession if their trigger matches, and returns whether
// either acted, even if that ended the fight.
bool Battle::passives(Trigger trigger, Side s, int slot, int opponentSlot) {
    if (!inFight_ || finished_) return false;
    Fighter& f = fighter(s, slot);
    if (!f.filled()) return false;
    const Passive* p = f.passive && f.passive->trigger == trigger ? &*f.passive : nullptr;
    const Passive* c = f.possession && f.possession->trigger == trigger ? &*f.possession : nullptr;
    if (!p && !c) return false;
    const Fighter& facing = fighter(other(s), opponentSlot);
    // Read once before both records, so a raise from the first does not enlarge the second.
    const Readings readings{f.damage, f.maxHp, facing.damage, facing.maxHp};
    Totals totals;
    for (const Passive* record : {p, c}) {
        if (!record) continue;
        const Totals part = passiveEffect(trigger, s, slot, opponentSlot, record->effect, readings);
        totals.damage += part.damage;
        totals.heal += part.heal;
    }
    if (finished_) return true;
    Fighter& foe = fighter(other(s), opponentSlot);
    if (trigger == Trigger::entrance && totals.damage > 0) emit(PassiveShown{s, slot, f.effect});
    double damage = roundUp(propertyFactor(f.property, foe.property, rules_.gameSet) * totals.damage);
    if (foe.skillImmune) damage = 0;
    heal(s, slot, totals.heal);
    // HP is taken directly and not through land, so this damage sets off no hit passive and moves
    // no gauge by itself.
    foe.hp -= damage;
    if (damage != 0) emit(Landed{other(s), opponentSlot, damage, Blow::passive});
    if (totals.heal != 0) emit(Landed{s, slot, totals.heal, Blow::heal});
    if (damage > 0 && s == Side::theirs && trigger == Trigger::entrance && rules_.opponentEntranceFreeze) {
        // Uses the same flags and generation as a skill's freeze, so freezeEnds can close either.
        skillRun_ = theirs_.skillRunning = true;
        hold(freezeHold);
        const unsigned generation = ++freezeGeneration_;
        after(*rules_.opponentEntranceFreeze, [this, generation] { freezeEnds(generation); });
    }
    showHp(Side::theirs);
    showHp(Side::mine);
    // A fighter already marked is not felled again, and a fall on the bench does not start a
    // change.
    if (foe.hp <= 0 && !foe.fallen && opponentSlot == side(other(s)).current) fall(other(s), opponentSlot, false);
    return true;
}

Battle::Totals Battle::passiveEffect(Trigger trigger, Side s, int slot, int opponentSlot, const Effect& e,
                                     const Readings& read) {
    const auto [ownAttack, ownMax, foeAttack, foeMax] = read;
    const bool start = trigger == Trigger::battleStart;
    // Repeats need a keep time; at the battle's start they then run to its end.
    const bool repeats = e.keepSeconds > 0;
    const bool team = e.target == 2;
    auto others = [&](auto act) {
        for (int i = 0; i < static_cast<int>(side(s).fighters.size()); ++i) {
            if (i != slot && fighter(s, i).filled()) act(i);
        }
    };
    Totals totals;
    totals.damage += ownAttack * e.damage / 100;
    if (e.hpDamage != 0) {
        totals.damage += foeMax * e.hpDamage / 100;
        // The first dose is in the totals above; the repeat brings the following ones.
        if (repeats) damageRepeat(s, slot, opponentSlot, e.hpDamage / 100, e.keepSeconds, start);
    }
    totals.damage += foeAttack * e.enemyAtkDamage / 100;
    if (e.heal != 0) {
        // At the battle's start a heal means life steal instead: 30 adds a share of 0.3 to every
        // filled card of the side.
        if (start) {
            for (Fighter& mate : side(s).fighters) {
                if (!mate.filled()) continue;
                mate.lifeSteal = true;
                mate.lifeStealShare += e.heal / 100;
            }
        } else {
            totals.heal += ownAttack * e.heal / 100;
        }
    }
    if (e.hpHeal != 0) {
        totals.heal += ownMax * e.hpHeal / 100;
        if (team) {
            others([&](int i) {
                heal(s, i, fighter(s, i).maxHp * e.hpHeal / 100);
                if (repeats) healRepeat(s, i, e.hpHeal / 100, e.keepSeconds, start, false);
            });
        }
        if (repeats) healRepeat(s, slot, e.hpHeal / 100, e.keepSeconds, start, false);
    }
    if (e.enemyAtkHeal != 0) {
        const double amount = foeAttack * e.enemyAtkHeal / 100;
        totals.heal += amount;
        if (team) {
            others([&](int i) {
                heal(s, i, amount);
                if (repeats) healRepeat(s, i, e.enemyAtkHeal / 100, e.keepSeconds, false, true);
            });
        }
        // This repeat reads the opponent's attack and is never endless, also at the battle's
        // start.
        if (repeats) healRepeat(s, slot, e.enemyAtkHeal / 100, e.keepSeconds, false, true);
    }
    if (e.atkUp != 0 || e.avoidUp != 0) {
        timedRaise(s, slot, false, e, e.keepSeconds);
        if (team) others([&](int i) { timedRaise(s, i, false, e, e.keepSeconds); });
    }
    if (e.bc != 0) changeGauge(s, e.bc);
    if (e.bce != 0) changeGauge(other(s), e.bce);
    if (finished_) return totals;
    if (e.spReduce != 0) timedCut(s, slot, e, e.keepSeconds);
    if (e.powUp != 0 || e.vitUp != 0 || e.agiUp != 0) timedStats(s, slot, e, e.keepSeconds);
    return totals;
}

// Has two modes. An endless repeat aims at whoever is current and works out its damage anew at
// each dose; a limited one keeps to the first target's slot and to the amount fixed here.
void Battle::damageRepeat(Side s, int slot, int opponentSlot, double share, double keepFor, bool forever) {
    const Side foeSide = other(s);
    const Fighter& f = fighter(s, slot);
    const Fighter& o = fighter(foeSide, opponentSlot);
    const double fixed =
        o.skillImmune ? 0 : roundUp(propertyFactor(f.property, o.property, rules_.gameSet) * o.maxHp * share);
    auto strike = [this, s, foeSide, share, forever, fixed, opponentSlot] {
        const int target = forever ? side(foeSide).current : opponentSlot;
        Fighter& foe = fighter(foeSide, target);
        if (!foe.living() || (forever && !bothReady())) return false;  // Repeats on a fallen fighter stop.
        const Fighter& own = side(s).fighter();
        const double amount =
            !forever          ? fixed
            : foe.skillImmune ? 0
                              : roundUp(propertyFactor(own.property, foe.property, rules_.gameSet) * foe.maxHp * share);
        foe.hp -= amount;
        if (amount != 0) emit(Landed{foeSide, target, amount, Blow::passive});
        showHp(foeSide);
        if (foe.hp <= 0 && target == side(foeSide).current) fall(foeSide, target, false);
        return true;
    };
    // The first dose was dealt with the passive itself, so a keep time of 5 seconds leaves 4.
    repeat(forever ? -1 : static_cast<int>(keepFor) - 1, [strike] { strike(); });
}

// Runs a dose every second. A count of 3 goes to 2, 1 and 0, where the timer stops; a negative
// count is never lowered and runs until the fight scope is cancelled.
void Battle::repeat(int doses, Action dose) {
    if (doses == 0 || finished_) return;
    // One timer for all doses: a battle holds every timer one by one, so fewer are cheaper.
    auto left = std::make_shared<int>(doses);
    // Shared, so that the callback can cancel the timer it runs on.
    auto timer = std::make_shared<Timer>();
    *timer = keep(scheduler_.every(fightScope_, 1s,
                                   [left, timer, dose = std::move(dose)] {
                                       // The cancel precedes the last dose, so the timer is
                                       // already stopped if that dose ends the fight.
                                       if (*left > 0 && --*left == 0) timer->cancel();
                                       dose();
                                   }),
                  battleHolds);
}

void Battle::healRepeat(Side s, int slot, double share, double keepFor, bool forever, bool byOpponentAttack) {
    auto dose = [this, s, slot, share, byOpponentAttack] {
        Fighter& f = fighter(s, slot);
        // Read at every dose, so the heal follows the current maximum HP or the attack of
        // whichever opponent is on the field.
        const double amount = (byOpponentAttack ? side(other(s)).fighter().damage : f.maxHp) * share;
        if (!f.living()) return;
        heal(s, slot, amount);
        // Bench heals change HP without an event.
        if (slot == side(s).current) emit(Landed{s, slot, amount, Blow::heal});
        showHp(s);
    };
    repeat(forever ? -1 : static_cast<int>(keepFor) - 1, dose);
}

}  // namespace fivefold
