/*
 * Plays sprites cut from a four-cell sheet and steps the stage by hand, so that the frame due at a
 * given moment can be worked out. The hero helper builds a sprite and adds it to the stage's
 * front; the tests play it, advance time and read the frame name or wait for the end signal.
 */
#include <gtest/gtest.h>

#include "stageFixture.h"

namespace fivefold {
namespace {

struct SpriteTest : testing::Test, test::StageFixture {
    SpriteTest() { graphics.add("hero.png", {400, 100}); }

    Handle<Sprite> hero(std::vector<Sequence> sequences) {
        const auto sheet = stage.assets().sheet("hero.png", Sheet::grid({100, 100}, 4, 4));
        return stage.front().add(stage.assets().sprite(sheet, std::move(sequences)));
    }
};

TEST_F(SpriteTest, PlaysRepeatedFramesForItsLoopCountThenEndsOnTheLast) {
    // Four frames in 400 ms, twice: 1 2 2 3, 1 2 2 3.
    auto sprite = hero({{.name = "swing", .frames = {0, 1, 1, 2}, .time = 400ms, .loopCount = 2}});
    int ends = 0;
    sprite->ended.connect(scope, [&] { ++ends; });
    sprite->play();
    std::string shown;
    // The name is read before each step, so the reads fall at 0, 100, ... 900 ms. Play lasts 800
    // ms, so the last two reads show the held frame.
    for (int frame = 0; frame < 10; ++frame) {
        shown += sprite->frameName();
        stage.frame(100ms);
    }
    EXPECT_EQ(shown, "1223122333");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(sprite->playing());
}

TEST_F(SpriteTest, RunsWhileHiddenHonoursTimeScaleAndPause) {
    auto sprite = hero(
        {{.name = "idle", .frames = {0, 1, 2, 3}, .time = 400ms}, {.name = "walk", .frames = {3, 2}, .time = 200ms}});
    sprite->alpha = 0;
    sprite->timeScale = 2;
    sprite->play();
    stage.frame(100ms);
    EXPECT_EQ(sprite->frameName(), "3");
    sprite->pause();
    stage.frame(100ms);
    EXPECT_EQ(sprite->frameName(), "3");
    sprite->setSequence("walk");
    EXPECT_EQ(sprite->sequence(), "walk");
    sprite->play();
    // At double speed 50 ms is one whole 100 ms frame, from cell 3 to cell 2. Names count cells
    // from 1, so this is "3"; at normal speed it would still be "4".
    stage.frame(50ms);
    EXPECT_EQ(sprite->frameName(), "3");
}

TEST_F(SpriteTest, AnEndListenerMayRemoveTheSprite) {
    auto sprite = hero({{.name = "hit", .frames = {0, 1}, .time = 100ms, .loopCount = 1}});
    sprite->ended.connect(scope, [&] { sprite->removeSelf(); });
    sprite->play();
    frames(10);
    EXPECT_FALSE(sprite);
}

}  // namespace
}  // namespace fivefold
