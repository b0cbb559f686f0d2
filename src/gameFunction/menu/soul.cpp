/*
 * Deducts soul from `mat3`, refusing negative amounts, which would add soul.
 */
#include "gameFunction/menu/soul.h"

namespace fivefold {

bool paySoul(Player& player, int soul) {
    if (soul < 0 || player.mat3 < soul) return false;
    player.mat3 -= soul;
    return true;
}

}  // namespace fivefold
