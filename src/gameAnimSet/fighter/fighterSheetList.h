#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fivefold {

/// What the character sheet of one id holds: its frame cell and its frame names.
struct FighterSheetEntry {
    std::string id;
    int cellWidth = 0;
    int cellHeight = 0;
    /// Every frame name, in byte order; "attack_10" comes before "attack_2".
    std::vector<std::string> names;
    /// Frames drawn as the same picture as another of the sheet: name to the name it repeats.
    std::map<std::string, std::string> same;
    /// By family ("attack"), the numbers of its frames in rising order.
    std::map<std::string, std::vector<int>> families;
};

/// The character sheets of the game (data/gameAnimSet/fighterSheets.json), by id in numeric order.
/// Throws DescriptorError naming `source` and the key of a broken entry.
std::vector<FighterSheetEntry> readFighterSheetList(std::string_view json, std::string_view source);

}  // namespace fivefold
