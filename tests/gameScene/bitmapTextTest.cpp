#include <gtest/gtest.h>

#include "gameScene/shared/bitmapText.h"
#include "sceneFixture.h"

namespace fivefold::test {
namespace {

/// A font of the digits 0 to 2 and the space, measured as the game's score fonts are at their base size.
struct BitmapTextTest : SceneFixture, testing::Test {
    BitmapTextTest() {
        FontDescriptor font;
        font.info = {.lineHeight = 61, .base = 52, .fontface = "test"};
        font.frames = {
            {.id = U' ', .xadvance = 12, .yoffset = 43},
            {.id = U'0', .x = 0, .y = 0, .width = 30, .height = 40, .xadvance = 23, .xoffset = 2, .yoffset = 13},
            {.id = U'1', .x = 32, .y = 0, .width = 22, .height = 40, .xadvance = 23, .xoffset = 5, .yoffset = 13},
            {.id = U'2', .x = 56, .y = 0, .width = 28, .height = 40, .xadvance = 23, .xoffset = 2, .yoffset = 13}};
        font.indexFrames();
        assetFiles.files["appDownload/wordfont/bcfont.json"] = writeFontDescriptor(font);
        graphics.add("appDownload/wordfont/bcfont.png", {84, 40});
    }

    struct Glyph {
        std::string frame;
        Rect area;  ///< In the text's own units: y = 0 is the first baseline.
    };

    /// The glyphs of `text`; the last child, the block's extent, is left out.
    std::vector<Glyph> glyphs(std::string_view text) {
        string = context.bitmapText.newString(context.bitmapText.loadFont("bcfont"), text);
        std::vector<Glyph> result;
        for (const auto& child : string->children()) {
            const auto* picture = dynamic_cast<const Picture*>(child.get());
            if (picture)
                result.push_back({picture->frameName(), {picture->x, picture->y, picture->width, picture->height}});
        }
        return result;
    }
    std::shared_ptr<BitmapString> string;
};

TEST_F(BitmapTextTest, GlyphsFollowTheirAdvancesAndOffsets) {
    const auto drawn = glyphs("10");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].frame, "3");  // The third glyph of the descriptor, "1".
    const Rect one{5, -39, 22, 40}, zero{25, -39, 30, 40};
    EXPECT_EQ(drawn[0].area, one);
    EXPECT_EQ(drawn[1].area, zero);
    const auto* extent = dynamic_cast<const Rectangle*>(string->children().back().get());
    ASSERT_NE(extent, nullptr);
    EXPECT_DOUBLE_EQ(extent->width, 46);
    EXPECT_DOUBLE_EQ(extent->height, 0);
    stage.front().add(string);
    EXPECT_EQ(stage.look().texts.back().text, "10");
}

TEST_F(BitmapTextTest, ALineFeedStartsALineBelowAndMissingCharactersAreSkipped) {
    const auto lines = glyphs("1\n2");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[1].area.y - lines[0].area.y, 61);
    EXPECT_DOUBLE_EQ(lines[1].area.x, 2);

    const auto skipped = glyphs("ab2");
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_DOUBLE_EQ(skipped[0].area.x, 2);  // The pen did not move for the letters.
    const auto spaced = glyphs("1 1");
    ASSERT_EQ(spaced.size(), 2u);
    EXPECT_DOUBLE_EQ(spaced[1].area.x - spaced[0].area.x, 23 + 12);
    EXPECT_TRUE(glyphs("").empty());
}

TEST_F(BitmapTextTest, ASharperScreenTakesTheLargerVariantAtOnePixelOfItsSheetToOneOfTheScreen) {
    FontDescriptor sharper;  // The "@2x" variant: the same face a quarter larger, on a sheet of its own.
    sharper.info = {.lineHeight = 76, .base = 64, .fontface = "test"};
    sharper.frames = {
        {.id = U'1', .x = 0, .y = 0, .width = 28, .height = 50, .xadvance = 28, .xoffset = 6, .yoffset = 16}};
    sharper.indexFrames();
    assetFiles.files["appDownload/wordfont/bcfont@2x.json"] = writeFontDescriptor(sharper);
    graphics.scale = 1.875;  // 1080 pixels across the 576 units.
    const auto drawn = glyphs("1\n1");
    ASSERT_EQ(drawn.size(), 2u);
    const double s = 1 / 1.875;
    const Rect first{6 * s, (16 - 64) * s, 28 * s, 50 * s};  // On the same baseline as the base variant's glyphs.
    EXPECT_EQ(drawn[0].area, first);
    EXPECT_DOUBLE_EQ(drawn[1].area.y - drawn[0].area.y, 76 * s);
}

TEST_F(BitmapTextTest, AFontWithoutItsDescriptorDrawsNothingAndIsReported) {
    auto font = context.bitmapText.loadFont("nofont");
    stage.front().add(context.bitmapText.newString(font, "10"));
    EXPECT_TRUE(stage.look().pictures.empty());
    EXPECT_FALSE(assetFiles.missing.empty() && stage.assets().missing().empty());
}

}  // namespace
}  // namespace fivefold::test
