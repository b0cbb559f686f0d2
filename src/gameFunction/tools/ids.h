#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fivefold {

/// The number after an id's letters ("map02" 2, "c118" 118), or nothing when no digits end it.
std::optional<int> idNumber(std::string_view id);

}  // namespace fivefold
