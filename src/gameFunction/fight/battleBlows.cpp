/*
 * Drives the normal attack loop and what a blow sets off. A chain step schedules a swing, the
 * swing rolls the damage and schedules the landing half a period later, and the landing moves HP,
 * scores and gauges; a fall then brings in the next fighter or ends the fight. Swings and landings
 * carry the pair of slots they were made for and compare it with the current pair when they run,
 * because time has passed in between. Skill hits enter at attackAction and share the landing.
 */
#include <algorithm>
#include <cmath>

#include "gameFunction/fight/battle.h"

namespace fivefold {

namespace {

constexpr Millis lossPage = 1800ms;
constexpr Millis stageClear = 6000ms;

// Speed counts swings per second: 2 gives 500 ms. A speed of 0 has no finite period, so chainStep
// tests for it before it starts a swing.
Millis periodOf(const Fighter& f) {
    return Millis(1000.0 / f.speed);
}

}  // namespace

// Takes the side's own slot from the pair, so attacker(other(s), key) is the target.
Fighter& Battle::attacker(Side s, Key key) {
    return s == Side::mine ? fighter(Side::mine, key.m) : fighter(Side::theirs, key.e);
}

void Battle::startChains(Millis delay) {
    startChain(Side::mine, delay);
    startChain(Side::theirs, delay);
}

// Raising the chain number outdates the side's earlier chain. With 3 pending and 4 started, swing
// 3 still runs once but finds another number and schedules nothing more.
void Battle::startChain(Side s, Millis delay) {
    if (finished_) return;
    const int number = ++side(s).chain;
    const Key key = pair();
    // Blows are allowed again 50 ms before the chain step: a delay of 300 ms opens them at 250 ms,
    // a delay of 0 at once.
    after(std::max(Millis{}, delay - 50ms), [this] { attackAble_ = true; });
    after(delay, [this, s, number, key] { chainStep(s, number, key); });
}

void Battle::chainStep(Side s, int number, Key key) {
    touchAble_ = false;
    Fighter& f = attacker(s, key);
    // A stunned fighter's chain ends here; stunTimer starts a new one when the last stun runs out.
    if (f.stun == 0 && f.speed > 0) {
        const Millis first = rules_.firstSwingAfterPeriod ? periodOf(f) : Millis{};
        after(first, [this, s, number, key] { swing(s, number, key); });
    }
    after(500ms, [this] { resetTouch(); });
}

Battle::Roll Battle::roll(Side s, Key key) {
    const int hit = random_.between(0, 100);
    const int crit = random_.between(0, 100);
    const Fighter& a = attacker(s, key);
    const Fighter& target = attacker(other(s), key);
    double& misses = side(s).misses;
    // Each miss adds its roll to the sum, which makes the next hit likelier. With a threshold of
    // 40, a roll of 30 misses; a following 15 makes 45, hits and clears the sum.
    if (missThreshold(a.hitCorrect, target.avoid) > hit + misses) {
        misses += hit;
        return {0, false};
    }
    misses = 0;
    const bool critical = crit <= a.crit / 100;
    return {critical ? 2 * a.damage : a.damage, critical};
}

void Battle::swing(Side s, int number, Key key) {
    const Roll rolled = roll(s, key);  // Every swing that comes this far moves the miss accumulator.
    Fighter& f = attacker(s, key);
    const Millis period = periodOf(f);
    // The last term keeps the gate shut throughout an opponent's skill, even after its hits have
    // set attackAble_ again.
    const bool gate = key == pair() && attackAble_ && !paused_ && !(skillRun_ && theirs_.skillRunning);
    if (!gate) {
        if (!rules_.failedGateEndsChain && number == side(s).chain) {
            after(period, [this, s, number, key] { swing(s, number, key); });
        }
        return;
    }
    // A swing of an outdated chain strikes no blow and does not repeat, but still reaches the
    // attack passives below.
    if (number == side(s).chain) {
        attackAction(s, key, period, false, rolled.damage, false, rolled.critical);
        after(period, [this, s, number, key] { swing(s, number, key); });
    }
    const int own = s == Side::mine ? key.m : key.e;
    const int opposite = s == Side::mine ? key.e : key.m;
    passives(Trigger::attack, s, own, opposite);
    if (s == Side::theirs && rolled.damage > 0 && fighter(Side::mine, key.m).hp > 0 &&
        fighter(Side::theirs, key.e).hp > 0) {
        opponent_->swung(*this, rolled.damage);
    }
}

// The amount is fixed now and lands at half the period, so 800 ms lands at 400 ms. Skill hits pass
// their hit interval as the period.
void Battle::attackAction(Side s, Key key, Millis period, bool skill, double amount, bool heal, bool critical) {
    Fighter& f = attacker(s, key);
    if (f.pose != Pose::dead) {
        f.pose = Pose::attack;
        f.poseEnds = now() + period;
    }
    emit(Swung{s, s == Side::mine ? key.m : key.e, period});
    after(period / 2, [=, this] { land(s, key, skill, amount, heal, critical); });
}

void Battle::land(Side s, Key key, bool skill, double amount, bool isHeal, bool critical) {
    if (finished_) return;
    Fighter& a = attacker(s, key);
    // The pair, the gate or a stun may have changed since the swing; the blow is then dropped.
    if (!(key == pair()) || !attackAble_ || a.stun > 0) {
        if (a.pose != Pose::dead) a.pose = Pose::standby;
        return;
    }
    const Side ts = other(s);
    const int aSlot = s == Side::mine ? key.m : key.e;
    const int tSlot = s == Side::mine ? key.e : key.m;
    Fighter& t = fighter(ts, tSlot);
    double value = roundUp(amount * propertyFactor(a.property, t.property, rules_.gameSet));
    // The clamp keeps the index inside the three flags. A blow reduced to 0 by immunity is shown
    // as a miss.
    if (!skill && (t.normalImmune || t.propertyImmune[std::clamp(a.property, 0, 2)])) value = 0;
    if (skill && !isHeal && t.skillImmune) value = 0;
    value = std::max(0.0, value);
    if (!skill && value > 0 && a.lifeSteal && a.living()) {
        const double gain = a.lifeStealShare * value;
        a.hp += gain;
        a.totalHeal += gain;
        emit(Landed{s, aSlot, gain, Blow::heal});
        showHp(s);
    }
    // The hit passive runs before the target loses HP, so a heal from it counts before this blow.
    if (!skill && value > 0) passives(Trigger::hit, ts, tSlot, aSlot);
    if (finished_) return;  // The hit's passive ended the fight.
    if (isHeal) {
        heal(s, aSlot, value, true);
    } else {
        t.hp -= value;
        a.totalDamage += value;
        t.totalHurt += value;
    }
    const Blow blow = isHeal       ? Blow::heal
                      : value <= 0 ? Blow::miss
                      : skill      ? Blow::skill
                      : critical   ? Blow::critical
                                   : Blow::normal;
    emit(Landed{isHeal ? s : ts, isHeal ? aSlot : tSlot, value, blow});
    const bool fell = t.hp <= 0;
    // The fighter is marked at once, but the change or the end waits until gauges and HP are done.
    if (fell) markFallen(ts, tSlot);
    // The landing that ends the fight completes; only what follows a fall waits for a fight still running.
    if (!isHeal && value > 0) {
        const GameSet& g = rules_.gameSet;
        changeGauge(Side::mine, value * (s == Side::mine ? g.bcMyAttack : g.bcMyHurt));
        changeGauge(Side::theirs, value * (s == Side::mine ? g.bcHisHurt : g.bcHisAttack));
    }
    if (isHeal) showHp(s);
    if (!isHeal || ts == Side::mine) showHp(ts);
    if (fell) afterFall(ts, tSlot, skill);
}

void Battle::standBoth() {
    for (BattleSide* s : {&mine_, &theirs_}) {
        Fighter& f = s->fighter();
        if (f.pose != Pose::dead) f.pose = Pose::standby;
    }
}

void Battle::markFallen(Side s, int slot) {
    Fighter& f = fighter(s, slot);
    f.pose = Pose::dead;
    f.fallen = true;
    f.selectable = false;
    if (s == Side::mine) noLosses_ = false;
    emit(Fell{s, slot});
}

void Battle::afterFall(Side s, int slot, bool bySkill) {
    attackAble_ = touchAble_ = false;
    mine_.ready = theirs_.ready = false;
    if (finished_) return;
    if (const auto next = nextOf(s, slot)) {
        autoChange(s, slot, *next);
    } else {
        end(s == Side::mine, bySkill);
    }
}

void Battle::fall(Side s, int slot, bool bySkill) {
    markFallen(s, slot);
    afterFall(s, slot, bySkill);
}

void Battle::heal(Side s, int slot, double amount, bool scored) {
    Fighter& f = fighter(s, slot);
    // A fallen card stays fallen, also at 0 HP in the moment before the status tick marks it.
    if (!f.living()) return;
    f.hp += amount;
    if (scored) f.totalHeal += amount;
}

void Battle::showHp(Side s) {
    if (s == Side::mine) {
        // A card's HP never stays above its maximum after a redraw; an opponent's may.
        for (Fighter& f : mine_.fighters) {
            if (f.filled()) f.hp = std::min(f.hp, f.maxHp);
        }
    } else if (!finished_) {
        opponent_->hpShown(*this);
    }
}

// The result is clamped, so a start above the maximum is lost at the first change: with a base of
// 1000, 1200 less 50 becomes 1000. A side whose gauge reaches 0 loses.
void Battle::changeGauge(Side s, double change) {
    if (finished_) return;
    double& gauge = side(s).gauge;
    gauge = std::clamp(gauge + change, 0.0, double(rules_.gameSet.bcBase));
    if (s == Side::theirs) opponent_->gaugeChanged(*this);
    if (finished_) return;
    if (gauge <= 0) end(s == Side::mine, false);
    recomputeAll();
}

void Battle::recomputeAll() {
    for (BattleSide* s : {&mine_, &theirs_}) {
        s->bcModifier = bcModifierOf(s->gauge, rules_.gameSet);
        s->trend = bcTrend(s->gauge, rules_.gameSet);
        for (Fighter& f : s->fighters) recomputeStats(f, s->bcModifier);
    }
}

// The pool stops at 0: 30 less 50 leaves 0. recomputeCosts calls this with a change of 0 to clear
// the one-shot cut it has just used.
void Battle::changeSp(Side s, double change) {
    if (finished_) return;
    BattleSide& bs = side(s);
    bs.sp = std::max(0.0, bs.sp + change);
    bs.oneShotReduce = 0;  // The costs it cut stay until the next recompute.
}

void Battle::end(bool lost, bool bySkill) {
    if (finished_) return;  // The first end decides.
    finished_ = true;
    won_ = !lost;
    bySkill_ = !lost && bySkill;
    // This drops the timers of the fight scope. The last event below is scheduled in endScope_
    // instead, so it still comes.
    fightScope_.cancel();
    held_.clear();
    emit(Ended{won_, bySkill_});
    scheduler_.after(endScope_, lost ? lossPage : stageClear, [this] { emit(ClearOver{}); });
}

}  // namespace fivefold
