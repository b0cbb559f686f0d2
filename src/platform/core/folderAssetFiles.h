#pragma once

#include <filesystem>
#include <set>

#include "engine/ports/assetFiles.h"

namespace fivefold {

/// Names under "appDownload/" are read from the documents folder, all others from the shipped files.
class FolderAssetFiles final : public AssetFiles {
public:
    FolderAssetFiles(std::filesystem::path shipped, std::filesystem::path documents);

    bool exists(std::string_view file) const override;
    std::optional<std::string> read(std::string_view file) override;
    void reportMissing(std::string_view file) override;

    /// Every file reported so far, in order of name.
    const std::set<std::string, std::less<>>& missing() const { return missing_; }

private:
    std::optional<std::filesystem::path> locate(std::string_view file) const;

    std::filesystem::path shipped_;
    std::filesystem::path documents_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace fivefold
