/*
 * Checks how content of 576 by 1024 is scaled and centred in windows of other sizes and shapes.
 */
#include <gtest/gtest.h>

#include "platform/desktop/letterBox.h"

namespace fivefold {
namespace {

TEST(LetterBoxTest, CentresTheContentAndShrinksOnlySmallWindows) {
    struct Case {
        int width, height;
        double scale;
        bool shrunk;
        int targetWidth, targetHeight;
        Rect visible;
    };
    // The scale is the smaller of width / 576 and height / 1024, and spare room is split evenly:
    // 1000 wide leaves 424, so the visible area starts at -212. Below 1 the scale stays 1 and the
    // target grows instead: 400 by 512 would need 0.5, so the target is 800 by 1024.
    const Case cases[] = {
        {576, 1024, 1, false, 576, 1024, {0, 0, 576, 1024}},
        {1152, 2048, 2, false, 1152, 2048, {0, 0, 576, 1024}},
        {1000, 1024, 1, false, 1000, 1024, {-212, 0, 1000, 1024}},
        {1152, 2248, 2, false, 1152, 2248, {0, -50, 576, 1124}},
        {288, 512, 1, true, 576, 1024, {0, 0, 576, 1024}},
        {400, 512, 1, true, 800, 1024, {-112, 0, 800, 1024}},
    };
    for (const Case& c : cases) {
        const LetterBox box = letterBox(c.width, c.height);
        EXPECT_EQ(box.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(box.shrunk, c.shrunk) << c.width << "x" << c.height;
        EXPECT_EQ(box.targetWidth, c.targetWidth) << c.width << "x" << c.height;
        EXPECT_EQ(box.targetHeight, c.targetHeight) << c.width << "x" << c.height;
        EXPECT_EQ(box.visible, c.visible) << c.width << "x" << c.height;
        // The content's corners land inside the target, centred.
        const Point far = box.view.apply(Point{576, 1024});
        // Equal margins left and right: at 1000 wide the content runs from 212 to 788, which
        // leaves 212 on both sides.
        EXPECT_DOUBLE_EQ(box.view.apply(Point{}).x, box.targetWidth - far.x);
    }
}

}  // namespace
}  // namespace fivefold
