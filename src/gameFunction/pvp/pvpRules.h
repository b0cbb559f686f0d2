#pragma once

#include "gameFunction/fight/battleRules.h"

namespace fivefold {

/// PvP: repeating loops that skip a failed swing, a shorter freeze, an opponent that pays for its casts.
BattleRules pvpRules();

}  // namespace fivefold
