#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fivefold {

struct ZipEntry {
    std::string name;  ///< Inside the archive, "appDownload/...".
    std::filesystem::path file;
};

/// Writes the entries in name order with one fixed time and fixed permissions: the same files give the same bytes.
/// Pictures are stored as they are (they are compressed already), everything else deflated.
void writeZip(const std::filesystem::path& archive, std::vector<ZipEntry> entries);

}  // namespace fivefold
