/*
 * Turns the font roster into build jobs, each of which writes a picture and a descriptor for three
 * variants of a font. The roster is read at once, to know which jobs there are; the styles file is
 * read inside each job when it runs. A job merges the font's shared look with the variant's own
 * numbers into one style, which the sheet drawing then uses. Values a variant leaves out stay
 * unset, so that the drawing can measure them.
 */
#include "assetBuilder/fonts/fontJobs.h"

#include <cmath>

#include <fmt/format.h>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/core/description.h"
#include "assetBuilder/core/textFile.h"
#include "assetBuilder/fonts/fontSheet.h"
#include "engine/core/utf8.h"
#include "gameAnimSet/fontRoster.h"

namespace fivefold {

namespace {

namespace fs = std::filesystem;

// An absent key must differ from a given 0: only the absent one makes the sheet code fall back to
// a measured value.
std::optional<int> optionalWhole(const Description& d, std::string_view key) {
    const auto found = d.find(key);
    if (!found) return std::nullopt;
    return found->whole();
}

/// A value for each single character that `key` of the variant names.
template <class Read>
auto perCharacter(const Description& variant, std::string_view key, Read read) {
    // The value type follows from what `read` returns, so the same helper serves plain numbers and
    // whole glyph rows.
    std::vector<std::pair<char32_t, decltype(read(variant))>> values;
    if (const auto found = variant.find(key)) {
        for (const auto& name : found->keys()) {
            // Decoded before counting, so "é" as a single code point passes although it takes two
            // bytes. A letter followed by a combining accent is two and fails.
            const std::u32string character = utf8::decode(name);
            if (character.size() != 1) found->at(name).fail("is not one character");
            values.emplace_back(character[0], read(found->at(name)));
        }
    }
    return values;
}

// The ratio scales the lengths the variants share: size 40 at 1.25 becomes 50, and outline, shadow
// and letter spacing grow alike. Stretch is itself a factor and stays as it is. Numbers from the
// variant are used unscaled, as pixels of that variant's own sheet.
FontVariantStyle variantStyle(const Description& font, const Description& variant, double ratio) {
    // The list includes keys that fontJob reads itself, such as "characters", "ratios" and
    // "variants".
    font.allowOnly({"fontface", "weight", "size", "fill", "fillBottom", "outline", "outlineWidth", "shadow", "stretch",
                    "letterSpacing", "characters", "ratios", "variants"});
    variant.allowOnly({"lineHeight", "base", "digitAdvance", "blankAdvance", "fixedAdvance", "cellWidth", "advances",
                       "xoffsets", "shift", "rows", "rowCells"});
    FontVariantStyle style;
    TextStyle& text = style.text;
    text.weight = font.get("weight", 700);
    text.size = font.at("size").number() * ratio;
    text.fill = font.at("fill").colour();
    if (const auto bottom = font.find("fillBottom")) text.fillBottom = bottom->colour();
    // Passing the current value as the fallback keeps the default of TextStyle when the key is
    // absent.
    text.outline = font.get("outline", text.outline);
    text.outlineWidth = font.get("outlineWidth", 3.0) * ratio;
    text.shadowDrop = font.get("shadow", 0.0) * ratio;
    text.letterSpacing = font.get("letterSpacing", 0.0) * ratio;
    style.stretch = font.get("stretch", 1.0);
    style.lineHeight = optionalWhole(variant, "lineHeight");
    style.base = optionalWhole(variant, "base");
    style.digitAdvance = optionalWhole(variant, "digitAdvance");
    style.blankAdvance = optionalWhole(variant, "blankAdvance");
    style.fixedAdvance = optionalWhole(variant, "fixedAdvance");
    style.cellWidth = optionalWhole(variant, "cellWidth");
    style.advances = perCharacter(variant, "advances", [](const Description& d) { return d.whole(); });
    style.xoffsets = perCharacter(variant, "xoffsets", [](const Description& d) { return d.whole(); });
    if (const auto shift = variant.find("shift")) {
        if (shift->size() != 2) shift->fail("needs across and down");
        style.shiftX = shift->at(0).whole();
        style.shiftY = shift->at(1).whole();
    }
    style.rowCells = variant.get("rowCells", false);
    style.rows = perCharacter(variant, "rows", [](const Description& d) {
        // The order in the file is fixed, as the values are read by index below.
        if (d.size() != 7) d.fail("needs x, y, width, height, xadvance, xoffset and yoffset");
        return GlyphRow{.x = d.at(0).whole(),
                        .y = d.at(1).whole(),
                        .width = d.at(2).whole(),
                        .height = d.at(3).whole(),
                        .xadvance = d.at(4).whole(),
                        .xoffset = d.at(5).whole(),
                        .yoffset = d.at(6).whole()};
    });
    return style;
}

Job fontJob(const BuildSettings& settings, const FontRosterEntry& entry, const fs::path& styles,
            const fs::path& roster) {
    // The job runs after this function has returned, so the lambda holds copies of the settings,
    // entry and path; references would dangle. The roster is listed as an input although the job
    // does not open it, because the characters in `entry` came from it.
    return {.name = "wordfont/" + entry.descriptor,
            .inputs = {styles, roster},
            .settings = entry.descriptor,
            .run = [settings, entry, styles](JobOutput& out) {
                const Description all = Description::load(styles);
                const Description font = all.at("fonts").at(entry.descriptor);
                std::u32string characters = entry.characters;
                // Extra characters may repeat those of the roster; drawFontSheet drops duplicates.
                if (const auto extra = font.find("characters")) characters += utf8::decode(extra->text());
                const auto ratios = font.find("ratios");
                const Description variants = font.at("variants");
                if (variants.size() != 3) variants.fail("needs the base, @2x and @4x variants");
                for (std::size_t i = 0; i < 3; ++i) {
                    // The file suffixes are not the drawing scales. Without "ratios" the @4x
                    // variant is drawn at 1.75 times the base, so size 40 becomes 70.
                    const double ratio = ratios ? ratios->at(i).number() : std::array{1.0, 1.25, 1.75}[i];
                    const FontVariantStyle style = variantStyle(font, variants.at(i), ratio);
                    const FontSheet sheet =
                        drawFontSheet(style, characters, font.get("fontface", std::string()), variants.at(i).where());
                    // Variants are matched to file suffixes by position, so their order in the
                    // styles file matters.
                    const std::string file = "wordfont/" + entry.descriptor + std::string(fontVariants[i]);
                    out.writePng(settings.common(file + ".png"), sheet.picture);
                    out.writeText(settings.common(file + ".json"), writeFontDescriptor(sheet.descriptor));
                }
            }};
}

}  // namespace

std::vector<Job> fontJobs(const BuildSettings& settings) {
    const fs::path roster = settings.dataFolder / "gameAnimSet/fonts.json";
    const fs::path styles = settings.artFolder / "fonts/fonts.json";
    std::vector<Job> jobs;
    // The roster's path is passed along with its text, which by itself does not say where it came
    // from.
    for (const auto& entry : readFontRoster(readTextFile(roster), roster.string())) {
        jobs.push_back(fontJob(settings, entry, styles, roster));
    }
    return jobs;
}

}  // namespace fivefold
