/*
 * Computes a fighter's figures from its base or start values and its raises. Cards derive theirs
 * from VIT, POW and AGI, flat fighters scale fixed start values, and recomputeBaseStats finishes
 * through recomputeStats so both levels stay in step.
 */
#include "gameFunction/fight/fighter.h"

#include <algorithm>
#include <cmath>

#include "gameFunction/tools/numbers.h"

namespace fivefold {

namespace {

/// Every figure of a card rounds as the card's page shows it, so that one whole on paper does not come out higher.
double ceilForgiving(double value) {
    return std::ceil(withoutDust(value));
}

// The flat bonus is added after rounding: POW 100 and AGI 52 give 110.4, so 111 plus atkPlus.
// Avoid and crit add theirs before rounding.
double cardAttack(const Fighter& f) {
    return ceilForgiving(f.pow + 0.2 * f.agi) + f.base.atkPlus;
}

double cardAvoid(const Fighter& f) {
    return ceilForgiving(7 * f.agi * f.pow / (f.vit / 1.2 + f.pow) + f.base.avoidPlus);
}

double cardCrit(const Fighter& f) {
    return ceilForgiving(150 * f.agi * (0.5 * f.pow / f.vit) * 0.15 + f.base.critPlus);
}

double cardMaxHp(const Fighter& f) {
    return ceilForgiving(6 * f.vit + 3 * f.pow) + f.base.hpPlus;
}

}  // namespace

Fighter emptySlot() {
    Fighter fighter;
    fighter.selectable = false;
    return fighter;
}

Fighter cardFighter(const CardBase& base) {
    Fighter fighter;
    fighter.base = base;
    fighter.vit = base.vitality;
    fighter.pow = base.power;
    fighter.agi = base.agility;
    fighter.maxHp = fighter.hp = cardMaxHp(fighter);
    recomputeStats(fighter, 0);
    return fighter;
}

void recomputeStats(Fighter& f, double bc) {
    if (f.card) {
        // Raises add up and do not compound: 0.2, 0.1 and a modifier of 0.75 make a factor of
        // 2.05.
        f.damage = cardAttack(f) * (1 + f.atkUp + f.pAtkUp + bc);
        // The condition keeps the divisor in cardAvoid from being 0; the one for crit does the
        // same for VIT.
        f.avoid = f.vit > 0 || f.pow > 0 ? cardAvoid(f) * (1 + f.avoidUp + f.pAvoidUp + bc) : 0;
        f.crit = f.vit > 0 ? cardCrit(f) * (1 + bc) : 0;
    } else {
        f.damage = f.oldDamage * (1 + f.atkUp + bc);
        f.avoid = f.oldAvoid * (1 + f.avoidUp + bc);
        f.crit = f.oldCrit * (1 + f.critUp + bc);
    }
    f.damage = std::max(0.0, f.damage);
    f.avoid = std::max(0.0, f.avoid);
    f.crit = std::max(0.0, f.crit);
}

void recomputeBaseStats(Fighter& f, double bc) {
    if (!f.card) return;
    // Starts from the base values each time, so repeated calls do not stack a raise.
    f.vit = f.base.vitality * (1 + f.vitUp);
    f.pow = f.base.power * (1 + f.powUp);
    f.agi = f.base.agility * (1 + f.agiUp);
    const double newMax = cardMaxHp(f);
    // Needs the old maxHp, so it runs before the assignment below: 300 of 600 becomes 360 of 720.
    if (f.maxHp > 0) f.hp = withoutDust(newMax * (f.hp / f.maxHp));
    f.maxHp = newMax;
    recomputeStats(f, bc);
}

double hpBarShare(const Fighter& fighter) {
    if (!(fighter.maxHp > 0)) return 0;
    return std::clamp(fighter.hp / fighter.maxHp, 0.0, 1.0);
}

}  // namespace fivefold
