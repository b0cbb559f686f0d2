#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gameFunction/player/player.h"

namespace fivefold {

/// The record from its JSON text; nothing for text that is not JSON or a record with fields of the wrong type.
/// Missing fields take their start values; an empty list and an empty record are read alike.
std::optional<Player> readPlayer(std::string_view text);
/// The record's JSON text, with the fields it did not know when it was read.
std::string writePlayer(const Player& player);

std::optional<OwnedCard> readOwnedCard(std::string_view text);
std::string writeOwnedCard(const OwnedCard& card);

}  // namespace fivefold
