/*
 * Renders text into textures and checks them by counting opaque points or by their size. Line
 * breaking is checked through the wrapped height and, for Chinese, directly on the lines the font
 * returns. Exact glyph shapes are never compared, which leaves room for different system fonts.
 */
#include <gtest/gtest.h>

#include "pixelFixture.h"

namespace fivefold {
namespace {

/// Rendered text, looked at in its own pixels.
struct SystemTextTest : testing::Test {
    // Passes false, as the pixel fixture does for the software renderer, so DISPLAY is not checked
    // here.
    SystemTextTest() : sdl(false) {}

    std::shared_ptr<Texture> render(std::string_view text, TextStyle style = {}) {
        return offscreen.graphics().renderText(text, style);
    }
    // Samples the middle of each unit, hence the start at 0.5, and counts points more than half
    // opaque. The count is useful only for comparing textures, such as bold against regular.
    static int ink(const Texture& texture) {
        int opaque = 0;
        const Size size = texture.size();
        for (double y = 0.5; y < size.height; ++y) {
            for (double x = 0.5; x < size.width; ++x) opaque += texture.opacityAt({x, y}) > 0.5;
        }
        return opaque;
    }

    SdlSystem sdl;
    SystemFont font;
    test::TempFolder temp;
    FolderAssetFiles assets{temp.path(), temp.path()};
    // Has to stay below assets and font, since it is built from them and members are initialised
    // in order of declaration.
    OffscreenCanvas offscreen{assets, font, 576, 1024};
};

TEST_F(SystemTextTest, DrawsLatinAndBothChineseScriptsInRegularAndBold) {
    const auto latin = render("Boss raid");
    const auto traditional = render("門");
    const auto simplified = render("门");
    const auto bold = render("Boss raid", {.bold = true});
    for (const auto* texture : {latin.get(), traditional.get(), simplified.get(), bold.get()}) {
        EXPECT_GT(ink(*texture), 20);
    }
    // Real glyphs, not one box for every missing character.
    EXPECT_NE(ink(*traditional), ink(*simplified));
    EXPECT_GT(ink(*bold), ink(*latin));
    // Accepts heights from 30 to 39.6, as line spacing varies between fonts.
    EXPECT_NEAR(traditional->size().height, 24 * 1.45, 24 * 0.2);
}

TEST_F(SystemTextTest, WrapsAtTheWidthBetweenWordsAndChineseCharacters) {
    // Measured from a single line, so the expected heights follow whatever font is in use.
    const double line = render("Boss")->size().height;
    struct Case {
        const char* text;
        int lines;
    };
    for (const Case& c : {Case{"Fight the dragon before the gates open", 4}, Case{"限時活動開始了快來參加吧", 3},
                          Case{"限時活動開始了快來參加？", 3}, Case{"one\ntwo", 2}, Case{"short", 1}}) {
        const auto wrapped = render(c.text, {.width = 130});
        // A wrapped text is as wide as asked, however short its lines are.
        EXPECT_EQ(wrapped->size().width, 130) << c.text;
        EXPECT_NEAR(wrapped->size().height, c.lines * line, 1) << c.text;
    }
}

TEST_F(SystemTextTest, ChineseLinesKeepMarksWithTheirCharactersAndLeaveNoCharacterAlone) {
    using Lines = std::vector<std::string>;
    // Five characters fit a line of 130 pixels at the base size.
    EXPECT_EQ(font.lines("限時活動開始了快來參加", {.width = 130}, 1), (Lines{"限時活動開", "始了快來", "參加"}));
    EXPECT_EQ(font.lines("開始", {.width = 130}, 1), (Lines{"開始"}));
    // The closing mark may not start a line or stand alone, so it takes the character before it
    // along.
    EXPECT_EQ(font.lines("限時活動開始了快來參？", {.width = 130}, 1), (Lines{"限時活動開", "始了快來", "參？"}));
    // The opening bracket would fit as the fifth character but may not end a line, so it moves
    // down to the text it opens.
    EXPECT_EQ(font.lines("限時活動「開始」了", {.width = 130}, 1), (Lines{"限時活動", "「開始」了"}));
}

TEST_F(SystemTextTest, TheEmptyTextIsOneLineHighAndNothingWide) {
    const auto empty = render("");
    EXPECT_EQ(empty->size().width, 0);
    // Keeps a layout from jumping when a text becomes empty.
    EXPECT_EQ(empty->size().height, render("Boss")->size().height);
}

TEST_F(SystemTextTest, AlignsWithinTheWidth) {
    const auto left = render("ab", {.width = 200});
    const auto right = render("ab", {.width = 200, .align = Align::right});
    const double middle = left->size().height / 2;
    // Two points are tried because one of them may fall into a gap of the glyph.
    EXPECT_GT(left->opacityAt({10, middle}) + left->opacityAt({6, middle}), 0);
    EXPECT_EQ(right->opacityAt({10, middle}), 0);
    // Without this, a text that was not drawn at all would pass the check above.
    EXPECT_GT(ink(*right), 0);
}

}  // namespace
}  // namespace fivefold
