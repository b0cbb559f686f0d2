#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "assetBuilder/figures/figureLook.h"
#include "assetBuilder/figures/partLibrary.h"
#include "assetBuilder/figures/pose.h"
#include "assetBuilder/figures/stage.h"

namespace fivefold {

/// Everything a figure is drawn with: the parts and the motions of every body plan (art/figures).
struct FigureKit {
    PartLibrary parts;
    std::map<std::string, PoseLibrary> poses;  ///< By body plan.

    static FigureKit load(const std::filesystem::path& figureFolder);
    /// The description of a character, checked against the parts and the manners of its plan.
    FigureLook look(const std::filesystem::path& file) const;
    /// The pose of a frame family at a phase from 0 to 1.
    Pose pose(const FigureLook& look, const std::string& family, double phase) const;
    /// One frame as an SVG document of the stage's size.
    std::string draw(const FigureLook& look, const Pose& pose, const Stage& stage) const;
    /// How far the figure reaches at zoom 1 from the point under it: left, top, right, bottom.
    std::array<double, 4> extent(const FigureLook& look, const Pose& pose) const;
};

/// Every file a figure's pictures depend on besides its description: parts and poses.
std::vector<std::filesystem::path> figureKitFiles(const std::filesystem::path& figureFolder);

}  // namespace fivefold
