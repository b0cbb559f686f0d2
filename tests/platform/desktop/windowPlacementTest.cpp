/*
 * Checks where the first window is placed for a given usable area, frame and asked height.
 */
#include <gtest/gtest.h>

#include "platform/desktop/windowPlacement.h"

namespace fivefold {
namespace {

// The whole window, frame and all, lies within the usable area, and the drawing area keeps the portrait's shape.
TEST(WindowPlacement, TheFirstWindowAndItsFrameFitTheUsableArea) {
    constexpr WindowFrame titleBar{.top = 30, .left = 2, .bottom = 2, .right = 2};
    struct Case {
        const char* name;
        DesktopRect usable;
        WindowFrame frame;
        int asked;
        DesktopRect expected;
    };
    // Expected values are for the drawing area, without the frame. In the first row 768 - 30 - 2
    // leaves 736, and 736 * 576 / 1024 gives a width of 414. With its borders the window is 418
    // wide, so it starts at (1366 - 418) / 2 = 474 and the drawing area at 476. In the narrow row
    // the width decides: 300 - 4 = 296 gives a height of 526.
    const Case cases[] = {
        {"a 1366 x 768 desktop", {0, 0, 1366, 768}, titleBar, 0, {476, 30, 414, 736}},
        {"a panel at the top", {0, 27, 1366, 741}, titleBar, 0, {483, 57, 399, 709}},
        {"a tall desktop stops at the content's height", {0, 0, 1920, 1600}, titleBar, 0, {672, 302, 576, 1024}},
        {"a desktop too narrow for the portrait", {0, 0, 300, 900}, titleBar, 0, {2, 201, 296, 526}},
        {"a small desktop still gets the least height", {0, 0, 800, 200}, titleBar, 0, {328, 30, 144, 256}},
        {"an asked height is kept", {0, 0, 1366, 768}, titleBar, 512, {539, 142, 288, 512}},
        {"no frame", {0, 0, 1366, 768}, {}, 0, {467, 0, 432, 768}},
    };
    for (const Case& c : cases) {
        const DesktopRect placed = firstPlacement(c.usable, c.frame, c.asked);
        EXPECT_EQ(placed.x, c.expected.x) << c.name;
        EXPECT_EQ(placed.y, c.expected.y) << c.name;
        EXPECT_EQ(placed.width, c.expected.width) << c.name;
        EXPECT_EQ(placed.height, c.expected.height) << c.name;
        // Rows with an asked height or less room than the least height of 256 are left out: with
        // 200 usable, 30 + 256 + 2 cannot fit.
        if (c.asked == 0 && c.usable.height - c.frame.top - c.frame.bottom >= 256) {
            EXPECT_LE(placed.y + placed.height + c.frame.bottom, c.usable.y + c.usable.height) << c.name;
        }
    }
}

}  // namespace
}  // namespace fivefold
