#pragma once

#include <string>
#include <string_view>

namespace fivefold::utf8 {

constexpr char32_t replacement = 0xfffd;

/// The code points of `text`; each byte that belongs to no character gives the replacement mark.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);

bool valid(std::string_view text);
/// The first `characters` characters of `text`, always valid.
std::string prefix(std::string_view text, std::size_t characters);

}  // namespace fivefold::utf8
