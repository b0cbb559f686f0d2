#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameDataSet/language.h"

namespace fivefold {

/// The typewriter's pieces of a story line: runs of visible ASCII and UTF-8 lead bytes with the continuation bytes
/// right after them, so that every multi-byte character ends a piece; spaces and control bytes split and are dropped.
std::vector<std::string> splitDialogue(std::string_view text);

/// The six points of the battle help page in the player's language, one a line; English for any other code.
std::string battleHelpText(Language language);

}  // namespace fivefold
