#pragma once

#include <memory>

#include "gameFunction/fight/battle.h"

namespace fivefold {

/// The raid: one boss that never casts, a quicker status tick, cooldowns that run on under the pause menu.
BattleRules raidRules();
/// Nobody plays the boss; it only swings.
std::unique_ptr<OpponentController> raidOpponent();

}  // namespace fivefold
