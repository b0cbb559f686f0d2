/*
 * Taps through the teaching pages of the first fight and checks that the fight starts once, a
 * little over a second after the last page has gone.
 */
#include <gtest/gtest.h>

#include "engine/stage/stage.h"
#include "gameScene/shared/tutorial/teachingPages.h"
#include "stageFixture.h"

namespace fivefold {
namespace {

struct TeachingPagesTest : testing::Test, test::StageFixture {
    TeachingPagesTest() {
        for (int n = 1; n <= TeachingPages::pageCount; ++n)
            graphics.add("appDownload/teaching/inFight/" + std::to_string(n) + ".png", {576, 1024});
    }
    TeachingPages pages{stage};
};

TEST_F(TeachingPagesTest, SevenTapsThenTheFightStartsAfterItsUsualWait) {
    int started = 0;
    pages.teachFight(1, [&] { ++started; });
    for (int n = 1; n <= TeachingPages::pageCount; ++n) {
        frames(1);
        ASSERT_TRUE(pages.page()) << n;
        EXPECT_EQ(pages.page()->file(), "appDownload/teaching/inFight/" + std::to_string(n) + ".png");
        touch(TouchPhase::moved, {100, 100});  // No touch began on the page: nothing turns.
        // The taps wander from x = 150 to the right, so a page turns wherever it is touched.
        tap({100 + 50.0 * n, 700});
    }
    EXPECT_FALSE(pages.page());
    frames(62);  // 1033 ms.
    EXPECT_EQ(started, 0);
    // The wait ends within these two frames; the 120 after them would reveal a second start.
    frames(2);
    EXPECT_EQ(started, 1);
    frames(120);
    EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace fivefold
