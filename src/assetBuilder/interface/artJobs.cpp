#include "assetBuilder/interface/artJobs.h"

namespace fivefold {

std::vector<Job> artJobs(const BuildSettings& settings) {
    (void)settings;
    return {};
}

void artContactSheets(const BuildSettings& settings, const std::filesystem::path& folder) {
    (void)settings;
    (void)folder;
}

}  // namespace fivefold
