/*
 * Starts from the default battle rules and overrides six of them, so a changed default elsewhere
 * reaches raids unless it is set here.
 */
#include "gameFunction/boss/raidRules.h"

namespace fivefold {

BattleRules raidRules() {
    BattleRules rules;
    rules.statusTick = 50ms;
    rules.resumeRestartAfterFreeze = true;  // Blows come back 300 ms after the freeze.
    rules.cooldownsHeld = false;
    rules.comboRestartsOnCast = true;
    rules.teamHpHeal = false;
    rules.bossWarning = false;
    return rules;
}

std::unique_ptr<OpponentController> raidOpponent() {
    return std::make_unique<OpponentController>();
}

}  // namespace fivefold
