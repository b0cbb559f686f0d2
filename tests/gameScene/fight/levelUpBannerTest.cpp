/*
 * Runs the level-up banner on a bare stage and checks the scale and alpha of its three parts at
 * chosen times.
 */
#include <gtest/gtest.h>

#include "gameScene/fight/levelUpBanner.h"
#include "stageFixture.h"

namespace fivefold {
namespace {

// Moves in frames of 10 ms and rounds up, so 805 would run 81 frames, or 810 ms.
void run(test::StageFixture& fixture, int ms) {
    for (int step = 0; step < ms; step += 10) fixture.stage.frame(Millis(10));
}

TEST(LevelUpBannerTest, TheWingAndTitleSwingThenTheFrameGrowsIn) {
    test::StageFixture fixture;
    Group& layer = fixture.stage.root();
    const Handle<DisplayObject> wing = layer.add(std::make_shared<Group>());
    const Handle<DisplayObject> title = layer.add(std::make_shared<Group>());
    const Handle<DisplayObject> frame = layer.add(std::make_shared<Group>());
    // All hidden beforehand, so the wing's alpha of 1 right after the call must come from the call
    // itself.
    wing->alpha = title->alpha = frame->alpha = 0;
    EXPECT_EQ(playLevelUpBanner(fixture.stage, fixture.scope, wing, title, frame), Millis(1700));
    EXPECT_EQ(wing->alpha, 1);
    run(fixture, 810);
    EXPECT_NEAR(wing->xScale, 1.12632, 1e-9);
    EXPECT_NEAR(title->yScale, 1.104, 1e-9);
    run(fixture, 280);  // 1090 ms
    EXPECT_EQ(frame->alpha, 0);
    run(fixture, 420);  // 1510 ms
    EXPECT_EQ(frame->alpha, 1);
    EXPECT_NEAR(frame->xScale, 0.8, 1e-9);
}

}  // namespace
}  // namespace fivefold
