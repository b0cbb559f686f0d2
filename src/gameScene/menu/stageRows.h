#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameDataSet/catalogue.h"
#include "gameFunction/player/player.h"

namespace fivefold {

// What the world map and the stage panel list, read from the catalogue and the record. Nothing here draws.

/// The number of an id: the digits after its letters ("m07" 7, "map03" 3); -1 for none.
int numberInId(std::string_view id);
/// The key of map n: "map01" ...
std::string mapKey(int number);

/// The maps with a button: an empty `front`, or one whose number `recordMap` has reached.
std::vector<MapRecord> shownMaps(const Catalogue& catalogue, const Player& player, Language language);
/// The section headers of a map, in number order, among the stages open to the player.
std::vector<StageRecord> stageHeaders(const Catalogue& catalogue, const Player& player, const MapRecord& map,
                                      Language language);
/// The open stages under a header, in their order.
std::vector<StageRecord> subStages(const Catalogue& catalogue, const Player& player, const StageRecord& header,
                                   Language language);
/// Whether the stage has been won before.
bool stageCleared(const Player& player, const StageRecord& stage);

}  // namespace fivefold
