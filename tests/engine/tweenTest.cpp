/*
 * Runs tweens and timers against a card on the stage, counting frames to reach exact moments. A
 * tween is started with a scope, a target, end values and options; it then advances with the
 * stage's frames until it completes, is cancelled, or loses its scope or target. The tests read
 * the target's properties along the way and use the count of live tweens to show that nothing is
 * left behind.
 */
#include <gtest/gtest.h>

#include "stageFixture.h"

namespace fivefold {
namespace {

struct TweenTest : testing::Test, test::StageFixture {
    // The fixture is a base class, so its stage already exists when these members are initialised.
    Handle<Picture> target = stage.front().add(card({0, 0}));
    Tweens& tweens = stage.tweens();
};

TEST_F(TweenTest, MovesOverItsTimeWithEasingAtAnyFrameRate) {
    for (const double rate : {30.0, 144.0}) {
        target->x = 0;
        tweens.to(scope, target, {.x = 100}, {.time = 1000ms, .easing = easing::inQuad});
        // Half the rate in frames is 500 ms: 15 frames at 30, 72 at 144. Halfway through, inQuad
        // gives 0.5 squared, so x is 25 of 100. Both rates are even, so the division loses
        // nothing.
        frames(static_cast<int>(rate / 2), rate);
        EXPECT_NEAR(target->x, 25, 1e-6) << rate;
        frames(static_cast<int>(rate / 2), rate);
        EXPECT_DOUBLE_EQ(target->x, 100);
        EXPECT_EQ(tweens.count(), 0u);
    }
}

TEST_F(TweenTest, ReadsStartValuesWhenTheDelayEndsAndCallsBack) {
    std::string log;
    tweens.to(scope, target, {.alpha = 0, .brightness = 0.5},
              {.time = 100ms,
               .delay = 100ms,
               .onStart = [&] { log += "start@" + std::to_string(target->alpha) + ","; },
               .onComplete = [&] { log += "done"; }});
    target->alpha = 0.5;  // Changed during the delay: the tween starts from here.
    // 9 frames are 150 ms: past the delay, but short of the end at 200 ms, which the next 3 frames
    // reach.
    frames(9);
    EXPECT_EQ(log, "start@0.500000,");
    frames(3);
    EXPECT_DOUBLE_EQ(target->brightness, 0.5);
    EXPECT_DOUBLE_EQ(target->alpha, 0);
    EXPECT_EQ(log, "start@0.500000,done");
}

TEST_F(TweenTest, TheLaterTweenOnAPropertyWins) {
    tweens.to(scope, target, {.x = 100, .y = 100}, {.time = 1000ms});
    frames(30);
    // The first tween is halfway and would also end after the next 500 ms. If it still wrote x,
    // the two would compete for the final value; its y has to go on undisturbed.
    tweens.to(scope, target, {.x = -100}, {.time = 500ms});
    frames(60);
    EXPECT_DOUBLE_EQ(target->x, -100);  // The first tween's x stopped when the second started.
    EXPECT_DOUBLE_EQ(target->y, 100);
}

TEST_F(TweenTest, PauseResumeAndCancel) {
    bool done = false;
    const Tween tween = tweens.to(scope, target, {.x = 100}, {.time = 100ms, .onComplete = [&] { done = true; }});
    frames(3);
    tween.pause();
    const double held = target->x;
    frames(60);
    EXPECT_DOUBLE_EQ(target->x, held);
    tween.resume();
    // 3 frames before the pause and 3 after it make up the 100 ms, so the second spent paused does
    // not count.
    frames(3);
    EXPECT_DOUBLE_EQ(target->x, 100);
    EXPECT_TRUE(done);
    done = false;
    tweens.to(scope, target, {.y = 100}, {.time = 100ms, .onComplete = [&] { done = true; }});
    tweens.cancelAll();
    frames(10);
    // No frame ran between start and cancel, so y has not moved, and cancelling does not call
    // onComplete.
    EXPECT_DOUBLE_EQ(target->y, 0);
    EXPECT_FALSE(done);
}

TEST_F(TweenTest, ARemovedTargetOrEndedScopeEndsItsTweensSilently) {
    bool done = false;
    auto other = stage.front().add(card({0, 0}));
    Scope shortLived;
    tweens.to(scope, target, {.x = 100}, {.time = 100ms, .onComplete = [&] { done = true; }});
    tweens.to(shortLived, other, {.x = 100}, {.time = 100ms, .onComplete = [&] { done = true; }});
    frames(1);
    target->removeSelf();
    // Ends the second tween through its scope while its target lives on; the line above ends the
    // first through its target while its scope lives on.
    shortLived.cancel();
    frames(10);
    EXPECT_FALSE(done);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, ACompletionMayRemoveItsTargetAndStartAnotherTween) {
    tweens.to(scope, target, {.x = 100}, {.time = 50ms, .onComplete = [&] {
                                              // The new tween is added while the finished one is
                                              // still calling back, and it loses its target on the
                                              // next line; it must go without touching the removed
                                              // card.
                                              tweens.to(scope, target, {.y = 10}, {.time = 50ms});
                                              target->removeSelf();
                                          }});
    frames(10);
    EXPECT_FALSE(target);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, ATimerMayRemoveAGroupWhoseChildrenTweenAndWhoseTimersRun) {
    auto dialog = stage.front().add(make<Group>());
    auto inside = dialog->add(card({0, 0}));
    int ticks = 0;
    tweens.to(scope, inside, {.x = 100}, {.time = 1000ms});
    Timer closing;
    // The timer is declared first and assigned here, so that its callback can capture it and
    // cancel it from within. 30 frames last 500 ms, time for far more than the 5 ticks expected.
    closing = stage.scheduler().every(scope, 10ms, [&] {
        if (++ticks == 3) dialog->removeSelf();
        if (inside) inside->x = 5;  // Gone with the dialog: a late call would be a fault.
        if (ticks == 5) closing.cancel();
    });
    frames(30);
    EXPECT_EQ(ticks, 5);
    EXPECT_FALSE(inside);
    EXPECT_EQ(tweens.count(), 0u);
}

}  // namespace
}  // namespace fivefold
