#include "gameFunction/boss/raidRules.h"

namespace fivefold {

BattleRules raidRules() {
    BattleRules rules;
    rules.statusTick = 50ms;
    rules.attacksAfterFreeze = 300ms;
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
