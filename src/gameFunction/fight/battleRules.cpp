/*
 * Builds the stage rules from the defaults, scaling half the gauge base by stage.
 */
#include "gameFunction/fight/battleRules.h"

#include "gameFunction/fight/stageNumbers.h"

namespace fivefold {

BattleRules stageRules(int stageNumber) {
    BattleRules rules;
    rules.opponentGaugeStart = rules.gameSet.bcBase / 2.0 * enemyGaugeFactor(stageNumber);
    return rules;
}

}  // namespace fivefold
