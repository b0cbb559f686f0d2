#pragma once

#include <filesystem>
#include <optional>

namespace fivefold {

/// Where an installed game keeps its files (data/, shipped/, packages/): `PREFIX/share/fivefold` beside the
/// `PREFIX/bin` of the running program. Nothing when the program runs from its build folder.
std::optional<std::filesystem::path> installedFolder();

/// `name` in the installed folder when the game is installed, else `built`, the build's own folder.
std::filesystem::path installedOr(const std::filesystem::path& name, const std::filesystem::path& built);

}  // namespace fivefold
