#pragma once

#include <filesystem>
#include <vector>

#include "assetBuilder/core/buildSettings.h"
#include "assetBuilder/core/jobRunner.h"

namespace fivefold {

/// The jobs of the fonts, the interface pictures, the backgrounds, the world map and the icons.
std::vector<Job> artJobs(const BuildSettings& settings);

/// Overview pictures of backgrounds, icons, fonts and the interface, drawn from what the build wrote.
void artContactSheets(const BuildSettings& settings, const std::filesystem::path& folder);

}  // namespace fivefold
