/*
 * Reads the font roster from JSON into entries in file order, throwing at the first missing or
 * mistyped field and decoding the needed characters from UTF-8 to code points.
 */
#include "gameAnimSet/fontRoster.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/utf8.h"
#include "gameAnimSet/jsonFields.h"

namespace fivefold {

std::vector<FontRosterEntry> readFontRoster(std::string_view text, std::string_view source) {
    using Kind = nlohmann::json::value_t;
    const auto document = descriptorJson::parse(text, source);
    const auto& fonts = descriptorJson::member(document, "fonts", Kind::array, source, "roster");
    std::vector<FontRosterEntry> roster;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        const std::string where = fmt::format("fonts[{}]", i);
        // This lambda hides the `text` parameter, which has been parsed by now. `where` makes a
        // failure name its entry, as in "fonts[2].global: missing".
        const auto text = [&](std::string_view key) {
            return descriptorJson::member(fonts[i], key, Kind::string, source, where).get<std::string>();
        };
        roster.push_back({.global = text("global"),
                          .descriptor = text("descriptor"),
                          .characters = utf8::decode(text("characters"))});
    }
    return roster;
}

}  // namespace fivefold
