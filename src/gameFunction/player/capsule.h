#pragma once

#include <span>
#include <string>

#include "engine/core/random.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// Whether card number `no` can be drawn: false for the cards without a sprite sheet of their own.
bool checkCardExist(int no);

/// Whether card number `no` is in `pictureArray`: the numbers 1 to 92 with a sprite sheet and animation set of their
/// own. The enemies' and bosses' art from 93 on is not.
bool inPictureArray(int no);

/// Draws a card ("c" and its number) with the server's `chances` (position n - 1 for card n), or the built-in list
/// when they are too short or leave the roll an empty pool, and stores it in the record's `capsuleCard`.
std::string capsuleCard(Player& player, std::span<const int> chances, Random& random, const GameSet& gameSet);

}  // namespace fivefold
