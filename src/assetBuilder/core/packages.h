#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "assetBuilder/core/buildSettings.h"
#include "assetBuilder/core/jobRunner.h"
#include "assetBuilder/core/zipPackage.h"

namespace fivefold {

/// The entries of one language's package: every common output and that language's own, a language's file
/// standing in for a common one of the same name.
std::vector<ZipEntry> packageEntries(std::span<const JobResult> results, const BuildSettings& settings,
                                     Language language);

/// Deletes the files under shipped/ and download/ that no job wrote this time: what a removed description
/// left behind. Returns how many.
int pruneStale(std::span<const JobResult> results, const BuildSettings& settings);

/// Writes packages/assets-1.zip, -2.zip and -3.zip, each only when what goes into it changed.
/// Returns how many were written.
int writePackages(std::span<const JobResult> results, const BuildSettings& settings);

}  // namespace fivefold
