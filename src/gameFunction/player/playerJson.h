#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gameFunction/player/player.h"

namespace fivefold {

/// What a field of the wrong type costs: the whole record (what another side sent is taken whole or not at all),
/// or, for the device's own file, that field alone, which takes its start value, and that entry of a list or team,
/// which is left out.
enum class FieldRepair { none, fieldByField };

/// The record from its JSON text; nothing for text that is not JSON, and, without repair, for a record with fields
/// of the wrong type. Missing fields take their start values; an empty list and an empty record are read alike; a
/// negative currency reads as 0.
std::optional<Player> readPlayer(std::string_view text, FieldRepair repair = FieldRepair::none);
/// The record's JSON text, with the fields it did not know when it was read.
std::string writePlayer(const Player& player);

std::optional<OwnedCard> readOwnedCard(std::string_view text);
std::string writeOwnedCard(const OwnedCard& card);

}  // namespace fivefold
