#pragma once

#include <filesystem>
#include <vector>

#include "assetBuilder/core/buildSettings.h"
#include "assetBuilder/core/jobRunner.h"

namespace fivefold {

/// The jobs of the character sheets, the card pictures and the effect sheets.
std::vector<Job> figureJobs(const BuildSettings& settings);

/// Overview pictures of all figures, of one figure's frames and of the effects, drawn from what the build wrote.
void figureContactSheets(const BuildSettings& settings, const std::filesystem::path& folder);

}  // namespace fivefold
