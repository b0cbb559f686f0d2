/*
 * Checks that the scheduler runs timed steps in order of due time, whatever the length of the
 * frames. Tests schedule steps bound to a scope, advance the clock by hand and read the log;
 * nothing fires outside of advance. Cancelling or destroying a scope drops its pending steps.
 */
#include <gtest/gtest.h>

#include "engine/core/scheduler.h"

namespace fivefold {
namespace {

struct SchedulerTest : testing::Test {
    Action note(char mark) {
        return [this, mark] { log += mark; };
    }

    Scheduler scheduler;
    Scope scope;
    std::string log;
};

TEST_F(SchedulerTest, FiresInOrderOfDueTimeWithinOneFrame) {
    scheduler.after(scope, 9ms, note('c'));
    scheduler.after(scope, 2.5ms, note('a'));
    scheduler.after(scope, 9ms, note('d'));
    scheduler.every(scope, 7ms, note('b'));
    scheduler.advance(16ms);
    // The due times are a at 2.5, b at 7, c and d at 9, and b again at 14. Steps due together keep
    // the order in which they were added.
    EXPECT_EQ(log, "abcdb");
}

TEST_F(SchedulerTest, AChainKeepsItsPaceAtAnyFrameRate) {
    for (const int rate : {30, 60, 144}) {
        int steps = 0;
        const Action step = [&] {
            ++steps;
            // The new delay counts from the due time of the running step, not from the end of the
            // frame, giving 1000 / 5 = 200 steps.
            scheduler.after(scope, 5ms, step);
        };
        scheduler.after(scope, 5ms, step);
        for (int frame = 0; frame < rate; ++frame) scheduler.advance(Millis(1s) / rate);
        EXPECT_EQ(steps, 200) << rate;
        // The pending step refers to locals of this round, so it must be dropped before they go
        // out of scope.
        scope.cancel();
    }
}

TEST_F(SchedulerTest, StepsWithNoDelayAreDeferredAndCannotHoldUpTheFrame) {
    scheduler.every(scope, 0ms, note('.'));
    scheduler.after(scope, 1ms, note('!'));
    EXPECT_EQ(log, "");
    scheduler.advance(16ms);
    // The repeating step without delay must not run again and again at time 0, or the step at 1 ms
    // would never be reached.
    EXPECT_EQ(log.back(), '!');
    scheduler.advance(16ms);
    EXPECT_EQ(log.back(), '.');
}

TEST_F(SchedulerTest, PauseKeepsTheRemainder) {
    const Timer timer = scheduler.after(scope, 100ms, note('a'));
    scheduler.advance(60ms);
    timer.pause();
    scheduler.advance(1s);
    timer.resume();
    // 60 of the 100 ms had passed before the pause, so 40 remain; 39 are not enough and one more
    // fires it.
    scheduler.advance(39ms);
    EXPECT_EQ(log, "");
    scheduler.advance(1ms);
    EXPECT_EQ(log, "a");
    EXPECT_FALSE(timer.pending());
}

TEST_F(SchedulerTest, AStepCanCancelItselfAndEndOtherScopes) {
    auto other = std::make_unique<Scope>();
    Timer timer;
    timer = scheduler.every(scope, 1ms, [&] {
        timer.cancel();
        // The step b is due at the same moment but was added later, so ending its scope here still
        // stops it.
        other.reset();
        log += 'a';
    });
    scheduler.after(*other, 1ms, note('b'));
    scheduler.advance(10ms);
    EXPECT_EQ(log, "a");
}

}  // namespace
}  // namespace fivefold
