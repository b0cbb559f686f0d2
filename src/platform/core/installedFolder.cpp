#include "platform/core/installedFolder.h"

namespace fivefold {

std::optional<std::filesystem::path> installedFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    // FIVEFOLD_INSTALLED_FROM_BIN is the data folder relative to the programs' folder, as the install rules lay it.
    const std::filesystem::path folder = (program.parent_path() / FIVEFOLD_INSTALLED_FROM_BIN).lexically_normal();
    if (!std::filesystem::is_directory(folder / "data" / "gameDataSet", error)) return std::nullopt;
    return folder;
}

std::filesystem::path installedOr(const std::filesystem::path& name, const std::filesystem::path& built) {
    const auto folder = installedFolder();
    return folder ? *folder / name : built;
}

}  // namespace fivefold
