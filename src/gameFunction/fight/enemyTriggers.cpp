/*
 * Turns battle events into enemy skill casts: each event asks check about the trigger kinds it can
 * affect, and check casts if the current enemy's trigger is of that kind, is free and holds.
 */
#include "gameFunction/fight/enemyTriggers.h"

namespace fivefold {

void EnemyTriggers::hpShown(Battle& battle) {
    check(battle, 0);
    check(battle, 1);
}

void EnemyTriggers::gaugeChanged(Battle& battle) {
    check(battle, 2);
    check(battle, 3);
}

void EnemyTriggers::swung(Battle& battle, double rolled) {
    if (rolled > 0) check(battle, 4);
}

void EnemyTriggers::check(Battle& battle, int kind) {
    BattleSide& side = battle.side(Side::theirs);
    if (!side.ready || battle.skillRunning() || battle.paused() || battle.finished()) return;
    Fighter& enemy = side.fighter();
    EnemyTrigger& t = enemy.trigger;
    if (!enemy.skill || t.castsLeft <= 0 || t.kind != kind || !t.available || enemy.stun > 0 || enemy.hp <= 0) return;
    // All comparisons are strict. Kind 4 draws its random number only here, past the guards, so a
    // blocked trigger uses up no draw.
    const bool holds = kind == 0   ? enemy.hp < t.value
                       : kind == 1 ? enemy.hp > t.value
                       : kind == 2 ? side.gauge < t.value
                       : kind == 3 ? side.gauge > t.value
                                   : battle.random().between(0, 100) < t.value;
    if (!holds || t.countdown != 0) return;
    battle.opponentCasts();
    t.available = false;
    --t.castsLeft;
    // The slot is captured by value because another enemy may be current when the cooldown ends.
    const int slot = side.current;
    battle.after(Millis(t.cooldownSeconds * 1000),
                 [&battle, slot] { battle.fighter(Side::theirs, slot).trigger.available = true; });
}

}  // namespace fivefold
