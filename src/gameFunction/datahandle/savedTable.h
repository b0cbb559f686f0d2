#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/ports/fileStore.h"

namespace fivefold {

/// Writes `value` as the whole file `name` of the documents folder, whole or not at all. Files that hold the
/// password are readable by their owner alone, and the account is on the disk before this returns.
bool saveTable(FileStore& files, const nlohmann::json& value, std::string_view name);
/// The decoded file, or nothing when it is missing or not JSON.
std::optional<nlohmann::json> loadTable(const FileStore& files, std::string_view name);

}  // namespace fivefold
