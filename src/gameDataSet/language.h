#pragma once

namespace fivefold {

/// The player's language code as the record stores it. Any other value may turn up in a saved record and is
/// answered as the lookups say for a code outside 1 to 3.
enum class Language : int {
    unchosen = -1,
    traditional = 1,  ///< Traditional Chinese.
    simplified = 2,   ///< Simplified Chinese.
    english = 3,
};

/// Whether the code names one of the three languages.
constexpr bool chosen(Language language) {
    return language == Language::traditional || language == Language::simplified || language == Language::english;
}

}  // namespace fivefold
