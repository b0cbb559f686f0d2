#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fivefold {

/// The picture and descriptor files of a font variant: "" for the base, "@2x", "@4x".
inline constexpr std::string_view fontVariants[] = {"", "@2x", "@4x"};

/// One of the game's bitmap fonts: the global that draws with it and the characters its texts need.
struct FontRosterEntry {
    std::string global;
    std::string descriptor;  ///< Names both "wordfont/<descriptor><variant>.json" and its ".png".
    std::u32string characters;
};

/// Reads data/gameAnimSet/fonts.json. Throws DescriptorError naming `source` and the key.
std::vector<FontRosterEntry> readFontRoster(std::string_view json, std::string_view source);

}  // namespace fivefold
