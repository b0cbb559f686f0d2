/*
 * Turns the JSON text of a bitmap font into a FontDescriptor and back, finds glyphs by code point,
 * and lists breaches of the font rules. Reading throws at the first malformed value but does not
 * compare `mapping` with `frames`; that is left to fontRuleProblems, which collects its findings
 * instead of throwing. Positions in `mapping` count from 1, so code that adds, removes or reorders
 * frames has to call indexFrames before looking up or writing glyphs.
 */
#include "gameAnimSet/fontDescriptor.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "gameAnimSet/jsonFields.h"

namespace fivefold {

using nlohmann::json;
using Kind = json::value_t;

// The reader stores positions unchecked, so this one is tested against 1 and the frame count
// before it serves as an index. A code point that is absent or mapped outside the frames gives
// null. The pointer leads into `frames`, so sorting or growing that vector makes it stale.
const FontGlyph* FontDescriptor::glyph(char32_t codePoint) const {
    const auto found = mapping.find(codePoint);
    if (found == mapping.end() || found->second < 1 || found->second > int(frames.size())) return nullptr;
    return &frames[found->second - 1];
}

// Sorting comes first because positions are taken from the sorted order: ids 66, 32, 65 become 32,
// 65, 66 and map to 1, 2, 3. When two glyphs share an id, the later position overwrites the
// earlier, which fontRuleProblems then reports.
void FontDescriptor::indexFrames() {
    std::ranges::sort(frames, {}, &FontGlyph::id);
    mapping.clear();
    for (std::size_t i = 0; i < frames.size(); ++i) mapping[frames[i].id] = int(i) + 1;
}

namespace {

char32_t codePointKey(std::string_view key, std::string_view source, std::string_view where) {
    // The length limit keeps the number at or below 9999999, so std::stoul cannot overflow; the
    // digit test also keeps out leading signs and spaces, which std::stoul would accept.
    if (key.empty() || key.size() > 7 || !std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; })) {
        descriptorJson::fail(source, where, "is no decimal code point");
    }
    return char32_t(std::stoul(std::string(key)));
}

FontGlyph readGlyph(const json& record, std::string_view source, const std::string& where) {
    const auto number = [&](std::string_view key) { return descriptorJson::wholeNumber(record, key, source, where); };
    FontGlyph glyph{.id = char32_t(number("id")),
                    .x = number("x"),
                    .y = number("y"),
                    .width = number("width"),
                    .height = number("height"),
                    .xadvance = number("xadvance"),
                    .xoffset = number("xoffset"),
                    .yoffset = number("yoffset")};
    // The four source fields must be present and must say no more than the glyph's own size at
    // offset 0. They are checked here and then dropped, as FontGlyph has no place for them.
    if (number("sourceX") != 0 || number("sourceY") != 0 || number("sourceWidth") != glyph.width ||
        number("sourceHeight") != glyph.height) {
        descriptorJson::fail(source, where, "is trimmed");
    }
    return glyph;
}

}  // namespace

FontDescriptor readFontDescriptor(std::string_view text, std::string_view source) {
    namespace field = descriptorJson;
    const json document = field::parse(text, source);
    const json& info = field::member(document, "info", Kind::object, source, "descriptor");
    FontDescriptor font{.info = {.lineHeight = field::wholeNumber(info, "lineHeight", source, "info"),
                                 .base = field::wholeNumber(info, "base", source, "info"),
                                 .fontface = field::member(info, "fontface", Kind::string, source, "info")}};
    const json& frames = field::member(document, "frames", Kind::array, source, "descriptor");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        font.frames.push_back(readGlyph(frames[i], source, fmt::format("frames[{}]", i)));
    }
    for (const auto& [key, position] : field::member(document, "mapping", Kind::object, source, "descriptor").items()) {
        const std::string where = "mapping." + key;
        if (!position.is_number_integer()) field::fail(source, where, "not a whole number");
        font.mapping[codePointKey(key, source, where)] = position.get<int>();
    }
    for (const auto& [key, amount] : field::member(document, "kernings", Kind::object, source, "descriptor").items()) {
        const std::string where = "kernings." + key;
        const auto comma = key.find(',');
        // The comma is checked before the key is split: "65,86" becomes the pair 65 and 86, while
        // "65,86,1" fails in codePointKey because its second part, "86,1", is not all digits.
        if (comma == std::string::npos || !amount.is_number_integer()) field::fail(source, where, "is no kerning");
        const std::string_view pair = key;
        font.kernings[{codePointKey(pair.substr(0, comma), source, where),
                       codePointKey(pair.substr(comma + 1), source, where)}] = amount.get<int>();
    }
    return font;
}

std::string writeFontDescriptor(const FontDescriptor& font) {
    using ordered = nlohmann::ordered_json;
    // ordered_json keeps insertion order, so the mapping follows numeric code points, 32 before
    // 100; plain json would sort the keys as text and put "100" first.
    ordered frames = ordered::array();
    for (const auto& glyph : font.frames) {
        frames.push_back(ordered{{"id", std::uint32_t(glyph.id)},
                                 {"x", glyph.x},
                                 {"y", glyph.y},
                                 {"width", glyph.width},
                                 {"height", glyph.height},
                                 {"sourceX", 0},
                                 {"sourceY", 0},
                                 {"sourceWidth", glyph.width},
                                 {"sourceHeight", glyph.height},
                                 {"xadvance", glyph.xadvance},
                                 {"xoffset", glyph.xoffset},
                                 {"yoffset", glyph.yoffset}});
    }
    ordered mapping = ordered::object();
    for (const auto& [codePoint, position] : font.mapping) mapping[std::to_string(codePoint)] = position;
    // Starting from object() matters when there are no kernings: a default value would be written
    // as null, which readFontDescriptor rejects.
    ordered kernings = ordered::object();
    for (const auto& [pair, amount] : font.kernings) {
        kernings[fmt::format("{},{}", std::uint32_t(pair.first), std::uint32_t(pair.second))] = amount;
    }
    const ordered document{
        {"info", {{"lineHeight", font.info.lineHeight}, {"base", font.info.base}, {"fontface", font.info.fontface}}},
        {"frames", frames},
        {"mapping", mapping},
        {"kernings", kernings}};
    return document.dump(1) + "\n";
}

std::vector<std::string> fontRuleProblems(const FontDescriptor& font, int pictureWidth, int pictureHeight) {
    std::vector<std::string> problems;
    const auto problem = [&](char32_t id, std::string_view what) {
        problems.push_back(fmt::format("glyph {}: {}", std::uint32_t(id), what));
    };
    std::optional<int> digitAdvance;
    for (std::size_t i = 0; i < font.frames.size(); ++i) {
        const FontGlyph& glyph = font.frames[i];
        if (i > 0 && font.frames[i - 1].id >= glyph.id) problem(glyph.id, "out of code-point order");
        const auto mapped = font.mapping.find(glyph.id);
        if (mapped == font.mapping.end() || mapped->second != int(i) + 1) problem(glyph.id, "mapped elsewhere");
        if (glyph.x < 0 || glyph.y < 0 || glyph.x + glyph.width > pictureWidth ||
            glyph.y + glyph.height > pictureHeight) {
            problem(glyph.id, "leaves the sheet");
        }
        if (glyph.id == U' ' && (glyph.width != 0 || glyph.height != 0 || glyph.xoffset != 0)) {
            problem(glyph.id, "the blank draws something");
        }
        if (glyph.id != U' ' && (glyph.width < 1 || glyph.height < 1)) problem(glyph.id, "has no picture");
        if (glyph.id >= U'0' && glyph.id <= U'9') {
            // A digit is compared with the digit before it, not with the first: advances 10, 10,
            // 12, 12 give one problem, at the third digit.
            if (digitAdvance && *digitAdvance != glyph.xadvance) problem(glyph.id, "advances unlike the other digits");
            digitAdvance = glyph.xadvance;
        }
    }
    // The loop looks from glyphs to mapping; the sizes reveal the reverse case, a mapping entry
    // for a code point that has no glyph.
    if (font.mapping.size() != font.frames.size()) problems.emplace_back("mapping and frames differ in size");
    if (!font.kernings.empty()) problems.emplace_back("kernings are not empty");
    if (font.info.base > font.info.lineHeight || font.info.base < 1) problems.emplace_back("base is out of the line");
    return problems;
}

}  // namespace fivefold
