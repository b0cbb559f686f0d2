#pragma once

#include <filesystem>
#include <vector>

#include "assetBuilder/core/buildSettings.h"
#include "assetBuilder/core/jobRunner.h"

namespace fivefold {

/// One job for each description art/ui/<screen folder>.json: its pictures, pressed forms and masks, at every scale
/// asked for, once for each language where a caption differs by language.
std::vector<Job> screenPictureJobs(const BuildSettings& settings);

/// The folder of pictures that a description names: art/ui/boxmenu/stuff.json names "boxmenu/stuff", and
/// art/ui/top.json the top of the package.
std::string screenFolder(const std::filesystem::path& description, const std::filesystem::path& uiFolder);

}  // namespace fivefold
