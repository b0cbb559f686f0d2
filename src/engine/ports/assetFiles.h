#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fivefold {

/// Asset names that begin with this lie in the documents folder; all others ship with the application.
constexpr std::string_view downloadFolder = "appDownload/";

/// Pictures, sounds and descriptors by name.
class AssetFiles {
public:
    virtual ~AssetFiles() = default;

    /// For a file that may be absent; its absence is not reported.
    virtual bool exists(std::string_view file) const = 0;
    /// A missing file is reported.
    virtual std::optional<std::string> read(std::string_view file) = 0;
    /// Logs, once for each file, that it is missing or damaged.
    virtual void reportMissing(std::string_view file) = 0;
};

}  // namespace fivefold
