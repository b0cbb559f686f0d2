#pragma once

#include <vector>

#include "assetBuilder/core/buildSettings.h"
#include "assetBuilder/core/jobRunner.h"

namespace fivefold {

/// The battle and story backgrounds of art/scenery/backgrounds.json ("background/<id>.png") and the world map of
/// art/scenery/worldmap.json ("stagemenu/bg.png"): layers of tinted shapes that fade into the haze with distance.
std::vector<Job> sceneryJobs(const BuildSettings& settings);

}  // namespace fivefold
