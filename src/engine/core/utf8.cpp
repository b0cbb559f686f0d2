/*
 * Converts between UTF-8 bytes and code points. Decoding takes one character at a time from the
 * front of the text and never fails: a malformed start costs one byte and yields the replacement
 * mark. Checking and shortening a text are both built on a round trip through decode() and
 * encode().
 */
#include "engine/core/utf8.h"

#include <array>
#include <bit>

namespace fivefold::utf8 {
namespace {

/// The lowest code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> lowestOfLength{0, 0x80, 0x800, 0x10000};

struct Character {
    char32_t codePoint = replacement;
    std::size_t length = 1;
};

Character first(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    // One leading 1 bit marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4 || length > text.size()) return {};

    char32_t codePoint = lead & (0x7fU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) return {};
        codePoint = codePoint << 6 | (byte & 0x3f);
    }
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    // Refuses overlong forms, such as 0xC0 0x80 for 0, which fits in one byte.
    if (codePoint < lowestOfLength[length - 1] || codePoint > 0x10ffff || surrogate) return {};
    return {codePoint, length};
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        const Character character = first(text);
        codePoints += character.codePoint;
        text.remove_prefix(character.length);
    }
    return codePoints;
}

std::string encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        int tail = 0;
        while (tail < 3 && codePoint >= lowestOfLength[tail + 1]) ++tail;
        // The low byte holds the length bits: 0xC0, 0xE0 or 0xF0 for a tail of 1, 2 or 3. U+20AC
        // has a tail of 2 and becomes E2 82 AC.
        const unsigned marker = tail == 0 ? 0 : 0xff80U >> tail;
        text += static_cast<char>(marker | codePoint >> (6 * tail));
        while (tail-- > 0) text += static_cast<char>(0x80 | (codePoint >> (6 * tail) & 0x3f));
    }
    return text;
}

bool valid(std::string_view text) {
    // A bad byte comes back as the three bytes of the replacement mark, so the texts differ; a
    // genuine U+FFFD survives the trip.
    return encode(decode(text)) == text;
}

std::string prefix(std::string_view text, std::size_t characters) {
    return encode(decode(text).substr(0, characters));
}

}  // namespace fivefold::utf8
