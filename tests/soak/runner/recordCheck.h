#pragma once

#include <string>
#include <vector>

#include "engine/ports/fileStore.h"

namespace fivefold {

/// What is wrong with the saved files of a documents folder after play: a record that does not read back, or
/// reads back different from what it writes, or breaks the rules the game keeps (no negative currency, one
/// entry for each posId, cards within their level range, teams within the team count); account, mail, news and
/// version files that are there but do not read. Empty when all is sound.
std::vector<std::string> recordFaults(FileStore& documents);

}  // namespace fivefold
