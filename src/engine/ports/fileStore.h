#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fivefold {

struct WriteOptions {
    bool ownerOnly = false;  ///< For files that hold a secret.
    bool sync = false;       ///< On the disk before write() returns.
};

/// The documents folder. Names are relative to it; one that would lead outside it fails.
class FileStore {
public:
    virtual ~FileStore() = default;

    virtual std::optional<std::string> read(std::string_view name) const = 0;
    /// Replaces the file whole or not at all.
    virtual bool write(std::string_view name, std::string_view text, WriteOptions options) = 0;
    /// Whether there is a file or folder of that name.
    virtual bool exists(std::string_view name) const = 0;
    /// Moves a file or folder to a name that is free.
    virtual bool rename(std::string_view from, std::string_view to) = 0;

    virtual void deleteFile(std::string_view name) = 0;
    /// Deletes a folder with all that it holds, without following links.
    virtual void deleteMultipleDirectory(std::string_view name) = 0;
};

}  // namespace fivefold
