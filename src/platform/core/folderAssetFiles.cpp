/*
 * Finds asset files in one of two folders, chosen by the start of the name, and reads them whole.
 * A failed read is noted through reportMissing, while exists only answers.
 */
#include "platform/core/folderAssetFiles.h"

#include <cstdio>

#include <fmt/core.h>

#include "platform/core/diskFileStore.h"
#include "platform/core/relativePath.h"

namespace fivefold {

FolderAssetFiles::FolderAssetFiles(std::filesystem::path shipped, std::filesystem::path documents)
    : shipped_(std::move(shipped)), documents_(std::move(documents)) {}

std::optional<std::filesystem::path> FolderAssetFiles::locate(std::string_view file) const {
    return pathBelow(file.starts_with(downloadFolder) ? documents_ : shipped_, file);
}

bool FolderAssetFiles::exists(std::string_view file) const {
    const auto path = locate(file);
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

std::optional<std::string> FolderAssetFiles::read(std::string_view file) {
    const auto path = locate(file);
    auto text = path ? readFile(*path) : std::nullopt;
    // Covers a refused name, an absent file and a failed read alike.
    if (!text) reportMissing(file);
    return text;
}

void FolderAssetFiles::reportMissing(std::string_view file) {
    // Each name is printed once, however often it is asked for, and stays in missing_ even if the
    // file arrives later.
    if (missing_.contains(file)) return;
    missing_.emplace(file);
    fmt::print(stderr, "missing or damaged: {}\n", file);
}

}  // namespace fivefold
