#pragma once

#include <optional>
#include <string>

#include "engine/ports/fileStore.h"
#include "gameDataSet/language.h"

namespace fivefold {

/// The asset package on the device ("version.json").
struct VersionRecord {
    std::string zip = "0";  ///< The asset version; compared as a number.
    bool loadComplete = false;
    std::optional<Language> language;
    std::string url;   ///< The package's base address.
    std::string file;  ///< The package's file name.

    /// `zip` as a number; 0 for text that is none.
    long long zipNumber() const;
    bool operator==(const VersionRecord&) const = default;
};

/// Nothing for a missing or malformed file. A record that says complete while "appDownload/" is gone reads as not
/// complete, so that the next check asks for the package again.
std::optional<VersionRecord> loadVersionRecord(const FileStore& files);
bool saveVersionRecord(FileStore& files, const VersionRecord& record);

}  // namespace fivefold
