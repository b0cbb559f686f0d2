#pragma once

#include "gameFunction/player/player.h"

namespace fivefold {

/// Pays `soul` from `mat3`: false, and no change, when the player has less. The counters are the buyer's.
bool paySoul(Player& player, int soul);

}  // namespace fivefold
