#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace fivefold {

/// Outside JSON text (server answers, uploads, saved files) is refused past these limits before it is decoded, so
/// that no text can make a decoder, a copy or a write recurse or grow without end. The deepest record the game
/// writes nests 5 levels; the largest is well below a mebibyte.
inline constexpr std::size_t deepestOutsideJson = 32;
inline constexpr std::size_t largestOutsideJson = 4 * 1024 * 1024;

/// The decoded value, or nothing for text that is not JSON, is larger than `largest` bytes or nests arrays and
/// objects deeper than `deepestOutsideJson`.
std::optional<nlohmann::json> decodeOutsideJson(std::string_view text, std::size_t largest = largestOutsideJson);

}  // namespace fivefold
