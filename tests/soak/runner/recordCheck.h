#pragma once

#include <string>
#include <vector>

#include "engine/ports/fileStore.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// What is wrong with the saved files of a documents folder after play: a record that does not read back, or
/// reads back different from what it writes, or breaks the rules the game keeps (no negative currency, one
/// entry for each posId, cards within their level range, teams within the team count); account, mail, news and
/// version files that are there but do not read. Empty when all is sound.
std::vector<std::string> recordFaults(FileStore& documents);

/// What a start lost of the progress that a record held: every count that only grows (level, currencies earned,
/// purchases, stages won, mail received) must be as large in `after` as in `before`. Empty when nothing was lost.
std::vector<std::string> progressLost(const Player& before, const Player& after);

}  // namespace fivefold
