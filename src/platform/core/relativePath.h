#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace fivefold {

/// `name` as a path below `root`, or nothing when it is empty, absolute or climbs out with "..".
std::optional<std::filesystem::path> pathBelow(const std::filesystem::path& root, std::string_view name);

}  // namespace fivefold
