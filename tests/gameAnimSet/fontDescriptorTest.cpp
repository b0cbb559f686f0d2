/*
 * Builds a font of three glyphs in memory and checks that it survives writing and reading, that
 * the rule check names each kind of damage, and that damaged text is refused with its file and
 * key. The tests start from the same small font and change a copy, so its numbers decide what
 * counts as broken. The last test reads a roster of fonts from a text of its own.
 */
#include <gtest/gtest.h>

#include "gameAnimSet/descriptorError.h"
#include "gameAnimSet/fontDescriptor.h"
#include "gameAnimSet/fontRoster.h"

namespace fivefold {
namespace {

/// The base variant of bcfont as far as its rows are known: the blank and the digits 0 and 1.
FontDescriptor smallFont() {
    FontDescriptor font{.info = {.lineHeight = 61, .base = 52, .fontface = "Roboto Slab"}};
    // The glyphs are listed out of order on purpose, so that the sorting has something to do.
    font.frames = {
        {.id = U'1', .x = 34, .y = 2, .width = 22, .height = 40, .xadvance = 23, .xoffset = 5, .yoffset = 13},
        {.id = U' ', .xadvance = 12, .yoffset = 43},
        {.id = U'0', .x = 2, .y = 2, .width = 30, .height = 40, .xadvance = 23, .xoffset = 2, .yoffset = 13}};
    // Sorts the glyphs by code point and fills the mapping. Afterwards the blank is frames[0], the
    // digit 0 is frames[1] and the digit 1 is frames[2], and the cases below rely on these places.
    font.indexFrames();
    return font;
}

TEST(FontDescriptorTest, ReadsWhatItWritesWithGlyphsInCodePointOrder) {
    const FontDescriptor font = smallFont();
    EXPECT_EQ(font.frames[0].id, U' ');
    EXPECT_EQ(font.mapping.at(U'0'), 2);
    const std::string text = writeFontDescriptor(font);
    // The key is the code point in decimal, 48 for the digit 0, and the value is its position
    // counted from 1.
    EXPECT_NE(text.find("\"48\": 2"), std::string::npos);
    EXPECT_EQ(readFontDescriptor(text, "wordfont/bcfont.json"), font);
    ASSERT_NE(font.glyph(U'1'), nullptr);
    EXPECT_EQ(font.glyph(U'1')->xoffset, 5);
    EXPECT_EQ(font.glyph(U'A'), nullptr);
    // The glyphs reach 34 + 22 = 56 across and 2 + 40 = 42 down, which fits a sheet of 64 by 44.
    EXPECT_TRUE(fontRuleProblems(font, 64, 44).empty());
}

TEST(FontDescriptorTest, TheRulesCatchAnUnevenDigitADrawnBlankAndAGlyphOffTheSheet) {
    // Each change breaks one rule: for example x = 50 with a width of 30 ends at 80, beyond the 64
    // of the sheet, and the digit 0 is mapped to 3 while it stands at 2.
    const struct {
        const char* broken;
        void (*change)(FontDescriptor&);
    } cases[] = {
        {"advances unlike", [](FontDescriptor& f) { f.frames[2].xadvance = 24; }},
        {"the blank draws", [](FontDescriptor& f) { f.frames[0].width = 2, f.frames[0].height = 2; }},
        {"leaves the sheet", [](FontDescriptor& f) { f.frames[1].x = 50; }},
        {"kernings",
         [](FontDescriptor& f) {
             f.kernings[{U'1', U'0'}] = -1;
         }},
        {"mapped elsewhere", [](FontDescriptor& f) { f.mapping[U'0'] = 3; }},
    };
    for (const auto& c : cases) {
        FontDescriptor font = smallFont();
        c.change(font);
        const auto problems = fontRuleProblems(font, 64, 44);
        // This must be an ASSERT, since front() below is undefined on an empty list.
        ASSERT_FALSE(problems.empty()) << c.broken;
        EXPECT_NE(problems.front().find(c.broken), std::string::npos) << problems.front();
    }
}

TEST(FontDescriptorTest, ATrimmedGlyphOrABadMappingKeyIsRefusedByName) {
    std::string text = writeFontDescriptor(smallFont());
    // The 12 characters are the whole of the search text, so only the value changes. The search
    // depends on the writer's spacing: were it not found, replace would throw out_of_range and the
    // test would fail.
    const std::string trimmed = std::string(text).replace(text.find("\"sourceX\": 0"), 12, "\"sourceX\": 1");
    EXPECT_THROW(readFontDescriptor(trimmed, "f.json"), DescriptorError);
    const std::string badKey = std::string(text).replace(text.find("\"48\""), 4, "\"4a\"");
    try {
        readFontDescriptor(badKey, "wordfont/x.json");
        FAIL();
    } catch (const DescriptorError& error) {
        EXPECT_NE(std::string(error.what()).find("wordfont/x.json: mapping.4a"), std::string::npos) << error.what();
    }
}

TEST(FontDescriptorTest, TheRosterListsEachFontWithItsCharacters) {
    const auto roster = readFontRoster(
        R"({"fonts":[{"global":"pvpBrownFont","descriptor":"brownScoreFont","characters":"0~>"}]})", "fonts.json");
    ASSERT_EQ(roster.size(), 1u);
    EXPECT_EQ(roster[0].descriptor, "brownScoreFont");
    EXPECT_EQ(roster[0].characters, U"0~>");
    // An entry that has only its global name is refused.
    EXPECT_THROW(readFontRoster(R"({"fonts":[{"global":"x"}]})", "fonts.json"), DescriptorError);
}

}  // namespace
}  // namespace fivefold
