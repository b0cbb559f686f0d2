
/*
 * Checks the font descriptors and sheets that the asset build wrote. The first test walks the
 * roster through each variant and holds every descriptor against its own PNG; the second pins
 * exact metrics and glyph rows of chosen fonts. Both find the files through fontFile and only read
 * them, so the build must have run before.
 */
#include <gtest/gtest.h>

#include "assetBuilder/core/pngFile.h"
#include "assetBuilder/core/textFile.h"
#include "gameAnimSet/fontDescriptor.h"
#include "gameAnimSet/fontRoster.h"
#include "support/folders.h"

namespace fivefold {
namespace {

namespace fs = std::filesystem;

/// The fonts as the build wrote them for the packages.
fs::path fontFile(const std::string& descriptor, std::string_view variant, std::string_view extension) {
    return test::assetFolder() / "download/common/wordfont" /
           (descriptor + std::string(variant) + std::string(extension));
}

FontDescriptor builtFont(const std::string& descriptor, std::string_view variant) {
    const fs::path file = fontFile(descriptor, variant, ".json");
    return readFontDescriptor(readTextFile(file), file.string());
}

TEST(BuiltFontsTest, EveryVariantOfEveryFontKeepsTheRulesAgainstItsOwnSheet) {
    const fs::path rosterFile = test::sourceFolder() / "data/gameAnimSet/fonts.json";
    const auto roster = readFontRoster(readTextFile(rosterFile), rosterFile.string());
    // Stops the test on a wrong count, since an empty or shortened roster would let the loops
    // below pass with little or nothing checked. Adding a font to the roster means changing this
    // number.
    ASSERT_EQ(roster.size(), 26u);
    for (const auto& entry : roster) {
        for (const std::string_view variant : fontVariants) {
            const FontDescriptor font = builtFont(entry.descriptor, variant);
            const Canvas sheet = readPng(fontFile(entry.descriptor, variant, ".png"));
            const auto problems = fontRuleProblems(font, sheet.width(), sheet.height());
            // The message is built only when the expectation fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(problems.empty()) << entry.descriptor << variant << ": " << problems.front();
            for (const char32_t c : entry.characters) {
                // The cast prints the character as its code number, for example 55 for '7'.
                EXPECT_NE(font.glyph(c), nullptr) << entry.descriptor << variant << " lacks " << std::uint32_t(c);
            }
            // Every glyph's rectangle holds ink: a descriptor that points at empty sheet is no font. No two
            // rectangles share sheet, so the packing went round the glyphs laid by their rows.
            for (std::size_t i = 0; i < font.frames.size(); ++i) {
                const FontGlyph& glyph = font.frames[i];
                // A glyph without width, such as a blank, has no rectangle to cut or compare. The
                // overlap test below leaves out such partners with its own width check.
                if (glyph.width == 0) continue;
                const Canvas cut = sheet.crop({glyph.x, glyph.y, glyph.width, glyph.height});
                EXPECT_FALSE(cut.inkBox().empty())
                    << entry.descriptor << variant << " glyph " << std::uint32_t(glyph.id);
                // Starting at i + 1 compares each pair once and keeps a glyph from being compared
                // with itself.
                for (std::size_t j = i + 1; j < font.frames.size(); ++j) {
                    const FontGlyph& other = font.frames[j];
                    // Strict comparisons let rectangles touch but not overlap. In bcfont the '0'
                    // covers x from 2 up to 32 and the '1' starts at 34, so 34 < 32 is false and
                    // the pair passes.
                    EXPECT_FALSE(other.width > 0 && glyph.x < other.x + other.width &&
                                 other.x < glyph.x + glyph.width && glyph.y < other.y + other.height &&
                                 other.y < glyph.y + glyph.height)
                        << entry.descriptor << variant << " glyphs " << std::uint32_t(glyph.id) << " and "
                        << std::uint32_t(other.id) << " share sheet";
                }
            }
        }
    }
}

TEST(BuiltFontsTest, TheFontsWhoseMetricsAreGivenKeepThem) {
    // The digit advance is read from '7' and the blank advance from the space, so the first row
    // expects 23 and 12 for the plain bcfont. A variant with no row here, such as "@4x" of
    // cardtypefont, is not pinned by this table.
    const struct {
        const char* font;
        std::string_view variant;
        int lineHeight, base, digitAdvance, blankAdvance;
    } cases[] = {
        {"bcfont", "", 61, 52, 23, 12},        {"bcfont", "@2x", 76, 64, 28, 15},
        {"bcfont", "@4x", 106, 90, 39, 21},    {"cardLVfont", "", 40, 34, 16, 16},
        {"cardLVfont", "@2x", 50, 43, 20, 20}, {"cardLVfont", "@4x", 70, 59, 28, 28},
        {"cardfont", "", 32, 25, 17, 7},       {"cardfont", "@2x", 40, 31, 21, 8},
        {"cardfont", "@4x", 56, 43, 29, 12},   {"cardspfont1", "", 29, 24, 15, 7},
        {"cardspfont1", "@2x", 36, 30, 19, 8}, {"cardspfont1", "@4x", 50, 41, 26, 12},
        {"cardtypefont", "", 32, 27, 15, 15},  {"cardtypefont", "@2x", 40, 33, 19, 18},
    };
    for (const auto& c : cases) {
        const FontDescriptor font = builtFont(c.font, c.variant);
        const std::string name = std::string(c.font) + std::string(c.variant);
        EXPECT_EQ(font.info.lineHeight, c.lineHeight) << name;
        EXPECT_EQ(font.info.base, c.base) << name;
        EXPECT_EQ(font.glyph(U'7')->xadvance, c.digitAdvance) << name;
        EXPECT_EQ(font.glyph(U' ')->xadvance, c.blankAdvance) << name;
    }
    // Heights pair with fontVariants by position, so the order of that list matters. These double
    // from one variant to the next, unlike bcfont's 61, 76 and 106.
    const int brownLines[] = {71, 142, 284};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(builtFont("brownScoreFont", fontVariants[i]).info.lineHeight, brownLines[i]);
    const FontDescriptor cardfont = builtFont("cardfont", "");
    EXPECT_EQ(cardfont.glyph(U'+')->xadvance, 15);
    EXPECT_EQ(cardfont.glyph(U'-')->xadvance, 15);
    EXPECT_EQ(cardfont.glyph(U'.')->xadvance, 9);
    // The rows laid whole: x, y, width, height; xadvance, xoffset, yoffset.
    const struct {
        const char* font;
        std::string_view variant;
        // The character comes before the listed numbers: cardfont's '0' is cut at 76, 2 with size
        // 16 by 22, advances 17 and is offset by 3 and 5. Blanks have zero size but keep an
        // advance and a yoffset.
        FontGlyph row;
    } rows[] = {
        {"cardfont", "", {U' ', 22, 36, 0, 0, 7, 0, 23}},   {"cardfont", "", {U'0', 76, 2, 16, 22, 17, 3, 5}},
        {"cardfont", "", {U'1', 94, 2, 10, 22, 17, 5, 5}},  {"cardfont", "", {U'+', 106, 2, 14, 14, 15, 3, 10}},
        {"bcfont", "", {U' ', 0, 0, 0, 0, 12, 0, 43}},      {"bcfont", "", {U'0', 2, 2, 30, 40, 23, 2, 13}},
        {"bcfont", "", {U'1', 34, 2, 22, 40, 23, 5, 13}},   {"bcfont", "@2x", {U' ', 0, 0, 0, 0, 15, 0, 53}},
        {"bcfont", "@2x", {U'0', 2, 2, 36, 48, 28, 3, 17}}, {"bcfont", "@4x", {U' ', 0, 0, 0, 0, 21, 0, 74}},
        {"bcfont", "@4x", {U'0', 2, 2, 48, 68, 39, 4, 22}},
    };
    for (const auto& [font, variant, row] : rows) {
        // The row's id selects the built glyph, and the whole row is then compared, so a change in
        // any compared field fails.
        EXPECT_EQ(*builtFont(font, variant).glyph(row.id), row) << font << variant << " " << std::uint32_t(row.id);
    }
    // bcfont's rows are cells: the zero keeps the face's shape in its wider box, as wide in ink as the eight.
    for (const std::string_view variant : fontVariants) {
        const FontDescriptor bc = builtFont("bcfont", variant);
        const Canvas sheet = readPng(fontFile("bcfont", variant, ".png"));
        const auto inkWidth = [&](char32_t c) {
            const FontGlyph& g = *bc.glyph(c);
            // Measures the ink inside the cell and not the cell's own width, which may include
            // empty margin.
            return sheet.crop({g.x, g.y, g.width, g.height}).inkBox().width;
        };
        EXPECT_NEAR(inkWidth(U'0'), inkWidth(U'8'), 1) << "bcfont" << variant;
    }
    // The offsets do not scale by an even factor, so each variant has its own expected number.
    const int closingXoffsets[] = {-1, -3, -6};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(builtFont("brownScoreFont", fontVariants[i]).glyph(U')')->xoffset, closingXoffsets[i]);
    // Fixed pitch, with glyph cells far wider than the advance.
    const FontDescriptor lv = builtFont("cardLVfont", "");
    for (const auto& glyph : lv.frames) {
        EXPECT_EQ(glyph.xadvance, 16) << std::uint32_t(glyph.id);
        if (glyph.width > 0) {
            // A cell of 42 or more against an advance of 16 means that neighbouring cells overlap
            // when text is set. The blank, with width 0, is exempt.
            EXPECT_GE(glyph.width, 42) << std::uint32_t(glyph.id);
        }
    }
}

}  // namespace
}  // namespace fivefold
