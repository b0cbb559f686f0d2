#pragma once

#include <optional>
#include <string_view>

#include "gameDataSet/catalogue.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// Appends a new card at level 1 and answers its `posId`; nothing, and no change, for an id the catalogue lacks.
std::optional<int> newCards(Player& player, std::string_view cardId, const Catalogue& catalogue,
                            const GameSet& gameSet);
/// Appends a possession; neither this nor newStuff re-sorts its list.
std::optional<int> newCsp(Player& player, std::string_view possessionId, const Catalogue& catalogue);
/// Appends an item, unselected.
std::optional<int> newStuff(Player& player, std::string_view itemId, const Catalogue& catalogue);

}  // namespace fivefold
