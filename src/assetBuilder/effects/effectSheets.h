#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "assetBuilder/core/buildSettings.h"
#include "assetBuilder/core/jobRunner.h"
#include "assetBuilder/core/sheetBuilder.h"

namespace fivefold {

/// An effect sheet described in art/effects/<name>.json: its descriptor's name, where its picture goes, its frames
/// and cells, and the layers of shapes that each frame draws.
struct EffectSheet {
    std::string file;        ///< The description.
    std::string descriptor;  ///< "skillAnim.s3".
    std::string picture;     ///< "skillAnim/s3" in the packages, or "shipped:hint/loading" for the application.
    std::vector<FrameSource> frames;
};

/// Reads one description; throws FigureError naming the file and key of anything it does not know.
EffectSheet readEffectSheet(const std::filesystem::path& file);

/// One job for each effect sheet of art/effects.
std::vector<Job> effectJobs(const BuildSettings& settings);

}  // namespace fivefold
