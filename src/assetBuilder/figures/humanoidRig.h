#pragma once

#include <string>
#include <vector>

#include "assetBuilder/figures/figureLook.h"
#include "assetBuilder/figures/pose.h"
#include "assetBuilder/figures/stage.h"

namespace fivefold {

/// The joints a humanoid pose may set.
const std::vector<std::string>& humanoidJoints();

/// One frame of a humanoid figure, as an SVG document of the stage's size.
std::string drawHumanoid(const FigureLook& look, const PartLibrary& parts, const Pose& pose, const Stage& stage);

}  // namespace fivefold
