#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

    // Creatures: where head, tail, wings and body hang, in figure units from the point under the body.
    std::map<std::string, std::pair<double, double>> anchors;
    std::vector<std::pair<double, double>> legJoints;  ///< Each leg's joint, from the body's anchor.
    bool floating = false;                             ///< Hovers: its shadow stays small and on the ground.
    double shadowWidth = 26;

    const std::string& part(const std::string& slot) const;
    std::pair<double, double> anchor(const std::string& name) const;
};

/// The slots of each body plan, in the order a description lists them.
const std::map<std::string, std::vector<std::string>>& planSlots();

/// Reads a description; throws FigureError naming the file and key of an unknown plan, slot, part or manner.
FigureLook readFigureLook(const std::filesystem::path& file, const PartLibrary& parts);

/// The manner a weapon strikes in, when the description names none.
std::string defaultManner(const std::string& weapon);

}  // namespace fivefold
