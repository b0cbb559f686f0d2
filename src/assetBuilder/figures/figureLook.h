#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "assetBuilder/figures/partLibrary.h"
#include "assetBuilder/figures/svgFrame.h"

namespace fivefold {

/// How one character is put together: its body plan, a part for each slot, its weapon's manner, its build and its
/// palette (art/figures/cast/<id>.json).
struct FigureLook {
    std::string id;
    std::string file;
    std::string plan = "humanoid";
    std::map<std::string, std::string> parts;  ///< Slot to part name.
    std::string manner;                        ///< How its weapon strikes; its poses' key.
    Palette palette;
    double scale = 1.15;  ///< Pixels per figure unit in its sheet.
    double bulk = 1;      ///< Width of body and limbs.
    double headScale = 1;
    double legs = 1;  ///< Length of the legs.

    const std::string& part(const std::string& slot) const;
};

/// The slots of each body plan, in the order a description lists them.
const std::map<std::string, std::vector<std::string>>& planSlots();

/// Reads a description; throws FigureError naming the file and key of an unknown plan, slot, part or manner.
FigureLook readFigureLook(const std::filesystem::path& file, const PartLibrary& parts);

/// The manner a weapon strikes in, when the description names none.
std::string defaultManner(const std::string& weapon);

}  // namespace fivefold
