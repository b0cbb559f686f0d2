#pragma once

#include <vector>

#include "assetBuilder/core/buildSettings.h"
#include "assetBuilder/core/jobRunner.h"

namespace fivefold {

/// One job for each font of the roster: its three variants, "wordfont/<name>[@2x|@4x].png" and ".json".
std::vector<Job> fontJobs(const BuildSettings& settings);

}  // namespace fivefold
