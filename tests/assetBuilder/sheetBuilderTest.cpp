/*
 * Packs hand-made frames into a sheet and checks trimming, sharing, order and scales, then the
 * error for a frame that is too large. The frames are drawn by small painters with known
 * positions, so the expected offsets can be read from the numbers in the test.
 */
#include <gtest/gtest.h>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/core/sheetBuilder.h"

namespace fivefold {
namespace {

// The position and size are captured by value, so the painter can be called after this function
// has returned.
Painter square(double x, double y, double size) {
    return [=](cairo_t* c) {
        cairo_rectangle(c, x, y, size, size);
        cairo_set_source_rgb(c, 0.8, 0.2, 0.1);
        cairo_fill(c);
    };
}

TEST(SheetBuilderTest, TrimsSharesEqualPicturesAndKeepsThePackingRules) {
    // Given out of order on purpose: the sheet sorts by name, so "a" becomes the first frame and
    // "e" the fifth.
    std::vector<FrameSource> frames = {
        {"b", 40, 40, square(10, 12, 8)},      {"a", 40, 40, square(20, 5, 10)},
        {"c", 40, 40, square(20, 5, 10)},  // the same pixels as "a"
        {"d", 40, 40, [](cairo_t*) {}},    // empty
        {"e", 30, 20, square(0, 0, 1), false},
    };
    // One picture is made for each scale in the list, here at 1 and at 2.
    const PackedSheet sheet = packSheet("test/sheet", std::move(frames), {1, 2});
    const auto& d = sheet.descriptor;
    ASSERT_EQ(d.frames.size(), 5u);
    EXPECT_EQ(d.frameIndex("a"), 1);
    EXPECT_EQ(d.frameIndex("e"), 5);
    // Trimming moves the empty margin into the offset: the square drawn at 20, 5 keeps those
    // numbers and its width of 10.
    EXPECT_EQ(d.frames[0].sourceX, 20);
    EXPECT_EQ(d.frames[0].sourceY, 5);
    EXPECT_EQ(d.frames[0].width, 10);
    EXPECT_EQ(d.frames[0].sourceWidth, 40);
    EXPECT_EQ(d.frames[2].x, d.frames[0].x);
    EXPECT_EQ(d.frames[2].y, d.frames[0].y);
    // The empty frame "d" shrinks to one pixel and not to nothing.
    EXPECT_EQ(d.frames[3].width, 1);
    EXPECT_TRUE(d.frames[3].trimmed());
    EXPECT_FALSE(d.frames[4].trimmed());
    EXPECT_EQ(d.frames[4].width, 30);
    ASSERT_EQ(sheet.pictures.size(), 2u);
    // The descriptor stays in units of scale 1; only the picture doubles.
    EXPECT_EQ(sheet.pictures[1].second.width(), 2 * d.contentWidth);
    EXPECT_EQ(sheetRuleProblems(d, sheet.pictures[1].second.width(), sheet.pictures[1].second.height()),
              std::vector<std::string>{});
}

TEST(SheetBuilderTest, AFrameThatLeavesItsCellNamesFileAndFrame) {
    // The square runs from 15 to 25 and so passes the edge of its 20-unit cell by 5.
    std::vector<FrameSource> frames = {{"walk_1", 20, 20, square(15, 15, 10)}};
    try {
        packSheet("sprite/c7", std::move(frames), {1});
        FAIL();
    } catch (const BuildError& error) {
        EXPECT_NE(std::string(error.what()).find("sprite/c7: frame \"walk_1\""), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace fivefold
