#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fivefold {

/// The number after an id's letters ("map02" 2, "c118" 118), or nothing when no digits end it.
std::optional<int> idNumber(std::string_view id);
/// A map or stage id: the prefix and the number, with two digits below 10 ("m05", "m13", "map01", "m100").
std::string paddedId(std::string_view prefix, int number);
/// A row of a stage's walk: "m05_1".
std::string stageRowKey(std::string_view stageId, int k);

}  // namespace fivefold
