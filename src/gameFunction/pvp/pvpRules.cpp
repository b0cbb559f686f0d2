/*
 * Builds the PvP rules by overwriting fields of a default-constructed BattleRules; a field not
 * named here keeps its default, so a changed default reaches PvP too.
 */
#include "gameFunction/pvp/pvpRules.h"

namespace fivefold {

BattleRules pvpRules() {
    BattleRules rules;
    rules.statusTick = 50ms;
    rules.firstSwingAfterPeriod = true;
    rules.failedGateEndsChain = false;
    rules.freeze = 2200ms;
    rules.attacksAfterFreeze.reset();
    rules.restartAttacksOnResume = false;
    rules.teamHpHeal = false;
    rules.bossWarning = false;
    rules.opponentPaysSp = true;
    rules.playerSkillsHitBench = true;
    rules.opponentEntranceFreeze = 2500ms;
    return rules;
}

}  // namespace fivefold
