#pragma once

#include <string>
#include <vector>

#include "assetBuilder/figures/figureLook.h"
#include "assetBuilder/figures/pose.h"
#include "assetBuilder/figures/stage.h"

namespace fivefold {

/// The joints a creature pose may set.
const std::vector<std::string>& creatureJoints();

/// One frame of a creature (beasts, slimes, birds, dragons): a body with a head, legs, a tail and wings hung on the
/// anchors that its description gives.
std::string drawCreature(const FigureLook& look, const PartLibrary& parts, const Pose& pose, const Stage& stage);

}  // namespace fivefold
