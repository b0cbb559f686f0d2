#pragma once

#include <filesystem>
#include <optional>

#include "engine/ports/fileStore.h"

namespace fivefold {

/// The documents folder on disk, held against a second copy of the game for as long as this object lives.
class DiskFileStore final : public FileStore {
public:
    /// Makes the folder when needed; throws PlatformError when it cannot be written or another copy holds it.
    explicit DiskFileStore(std::filesystem::path folder);
    ~DiskFileStore() override;
    DiskFileStore(const DiskFileStore&) = delete;
    DiskFileStore& operator=(const DiskFileStore&) = delete;

    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view text, WriteOptions options) override;
    bool exists(std::string_view name) const override;
    bool rename(std::string_view from, std::string_view to) override;
    void deleteFile(std::string_view name) override;
    void deleteMultipleDirectory(std::string_view name) override;

    /// Where a name lies on disk; nothing for a name that would lead outside the folder.
    std::optional<std::filesystem::path> locate(std::string_view name) const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    int lock_ = -1;
};

/// Writes `text` to `path` whole or not at all, through a file beside it.
bool replaceFile(const std::filesystem::path& path, std::string_view text, WriteOptions options);
std::optional<std::string> readFile(const std::filesystem::path& path);

}  // namespace fivefold
