/*
 * Checks which display object hears a touch, and for how long. Most tests stack cards on the same
 * spot, give them listeners that write to a shared log, send touches through the fixture and
 * compare the log, so both the receivers and their order are tested. A listener's return value
 * decides whether the touch goes on to what lies behind; taking focus ties the later phases to one
 * object instead.
 */
#include <gtest/gtest.h>

#include "stageFixture.h"

namespace fivefold {
namespace {

struct TouchTest : testing::Test, test::StageFixture {
    /// A listener that notes "name:phase" and consumes when told to.
    TouchListener note(std::string name, bool consume = true) {
        // The phase serves as an index into "bmec", so the letters must keep the order of the
        // enum: began, moved, ended, cancelled. The listener captures the fixture, whose log it
        // writes to, and so must not outlive it.
        return [this, name, consume](const TouchEvent& event) {
            log += name + ":" + "bmec"[static_cast<int>(event.phase)] + " ";
            return consume;
        };
    }

    std::string log;
};

TEST_F(TouchTest, GoesFrontToBackUntilConsumedAndPassesObjectsWithoutAListener) {
    auto back = stage.front().add(card({100, 100}));
    auto middle = stage.front().add(card({100, 100}));
    auto group = stage.front().add(make<Group>());
    auto front = group->add(card({100, 100}));
    auto bare = stage.front().add(card({100, 100}));  // No listener: the touch goes through.
    // The back card consumes and the others pass the touch on, so one tap shows the full order.
    // The group comes after its own child but before the cards added earlier.
    back->onTouch = note("back");
    middle->onTouch = note("middle", false);
    front->onTouch = note("front", false);
    group->onTouch = note("group", false);
    tap({100, 100});
    // Without a focus, every phase looks for its taker anew.
    EXPECT_EQ(log, "front:b group:b middle:b back:b front:e group:e middle:e back:e ");
    log.clear();
    front->alpha = 0;  // Hidden: it takes nothing, nor does its group where only it lies.
    tap({100, 100});
    EXPECT_EQ(log, "middle:b back:b middle:e back:e ");
    (void)bare;
}

TEST_F(TouchTest, FocusDeliversTheRestEvenWhenHiddenButNothingOnceDestroyed) {
    auto holder = stage.front().add(card({100, 100}));
    auto below = stage.front().add(card({100, 100}));
    below->toBack();
    below->onTouch = note("below");
    holder->onTouch = [&](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) event.takeFocus();
        log += std::string("holder:") + "bmec"[static_cast<int>(event.phase)] + " ";
        return true;
    };
    touch(TouchPhase::began, {100, 100});
    holder->alpha = 0;
    // This point is far outside the card, and the card is now hidden, so without the focus no hit
    // test would find it.
    touch(TouchPhase::moved, {400, 400});
    touch(TouchPhase::ended, {400, 400});
    EXPECT_EQ(log, "holder:b holder:m holder:e ");

    log.clear();
    holder->alpha = 1;
    touch(TouchPhase::began, {100, 100});
    holder->removeSelf();
    touch(TouchPhase::ended, {100, 100});
    EXPECT_EQ(log, "holder:b ");  // The release is nobody's: "below" never hears it.
}

TEST_F(TouchTest, TheReleaseOfATouchWhoseTargetRemovedItselfGoesToNobody) {
    auto below = stage.front().add(card({100, 100}));
    below->onTouch = note("below");
    below->onTap = [&](const TapEvent&) {
        log += "tap ";
        return true;
    };
    auto closeButton = stage.front().add(card({100, 100}));
    closeButton->onTouch = [&](const TouchEvent&) {
        // The handler runs on the press. The button has gone by the time the release arrives, and
        // that release must not reach the card below, as it would there count as half of a press
        // or as a tap.
        closeButton->removeSelf();  // Closing a dialog from inside its own handler.
        return true;
    };
    tap({100, 100});
    EXPECT_EQ(log, "");
    tap({100, 100});
    // The tap comes after the release, and it is delivered although onTouch has consumed both
    // phases.
    EXPECT_EQ(log, "below:b below:e tap ");
}

TEST_F(TouchTest, ATapIsAReleaseNearTheStart) {
    auto target = stage.front().add(card({100, 100}));
    int taps = 0;
    target->onTap = [&](const TapEvent&) { return ++taps, true; };
    // The first end lies about 7 units from the start, the second 15. The card spans y 75 to 125,
    // so the second is still on it: distance alone rules it out.
    for (const auto& [end, expected] : {std::pair{Point{105, 105}, 1}, std::pair{Point{100, 115}, 0}}) {
        taps = 0;
        touch(TouchPhase::began, {100, 100});
        touch(TouchPhase::moved, end);
        touch(TouchPhase::ended, end);
        EXPECT_EQ(taps, expected) << end.y;
    }
}

TEST_F(TouchTest, MovesAreDeliveredOneByOneAndHandOverCancelsTheFormerHolder) {
    auto view = stage.front().add(card({100, 100}));
    view->onTouch = note("view");
    auto button = stage.front().add(card({100, 100}));
    button->onTouch = [&](const TouchEvent& event) {
        log += std::string("button:") + "bmec"[static_cast<int>(event.phase)] + " ";
        if (event.phase == TouchPhase::began) event.takeFocus();
        // A move of 5 units stays with the button, one of 20 hands over. The button logs that move
        // first and is then cancelled; the view joins with the next move, at 130, and gets neither
        // a press nor the move that caused the change.
        if (event.phase == TouchPhase::moved && std::abs(event.point.y - event.start.y) > 10) {
            event.takeFocus(view);  // A drag on a row's button belongs to the scrolling view.
        }
        return true;
    };
    touch(TouchPhase::began, {100, 100});
    touch(TouchPhase::moved, {100, 105});
    touch(TouchPhase::moved, {100, 120});
    touch(TouchPhase::moved, {100, 130});
    touch(TouchPhase::moved, {100, 131});
    touch(TouchPhase::ended, {100, 131});
    EXPECT_EQ(log, "button:b button:m button:m button:c view:m view:m view:e ");
}

TEST_F(TouchTest, MasksLimitTouchesAShapedOneByOpacity) {
    graphics.add("half.png", {100, 50}, [](Point p) { return p.x < 50 ? 1.0 : 0.0; });
    // The card spans x 50 to 150. The picture mask is opaque for its first 50 units, and the clip
    // is 50 wide and shifted 25 to the left of the middle, so both leave x 50 to 100: 60 is in,
    // 140 is out.
    for (const auto& mask : {stage.assets().mask("half.png"), std::optional(Mask::clip({50, 50}, {-25, 0}))}) {
        log.clear();
        auto masked = stage.front().add(card({100, 100}));
        masked->mask = mask;
        masked->onTouch = note("masked");
        tap({60, 100});   // The left half, which either mask lets through.
        tap({140, 100});  // The right half, which it cuts away.
        EXPECT_EQ(log, "masked:b masked:e ");
        masked->removeSelf();
    }
}

TEST_F(TouchTest, SyntheticEventsCarryZeroPositions) {
    auto button = stage.front().add(card({300, 300}));
    // Starts at a value other than zero, so that the later comparison also proves that the
    // listener ran.
    Point seen{1, 1};
    button->onTouch = [&](const TouchEvent& event) {
        seen = event.point - event.start;
        event.takeFocus();  // Harmless without a touch behind it.
        // Returning the flag makes the result of sendSyntheticTouch show that the event was marked
        // synthetic. An empty handle has nobody to ask and gives false.
        return event.synthetic;
    };
    EXPECT_TRUE(sendSyntheticTouch(button, TouchPhase::ended));
    EXPECT_EQ(seen, (Point{0, 0}));
    EXPECT_FALSE(sendSyntheticTouch({}, TouchPhase::ended));
}

TEST_F(TouchTest, WithoutMultitouchASecondFingerIsIgnored) {
    auto target = stage.front().add(card({100, 100}));
    target->onTouch = [&](const TouchEvent& event) {
        log += std::to_string(event.finger);
        return true;
    };
    // Finger 2 goes down and up while finger 1 is held; neither phase is logged, and the release
    // of finger 1 still arrives.
    touch(TouchPhase::began, {100, 100}, 1);
    touch(TouchPhase::began, {100, 100}, 2);
    touch(TouchPhase::ended, {100, 100}, 2);
    touch(TouchPhase::ended, {100, 100}, 1);
    EXPECT_EQ(log, "11");
    log.clear();
    stage.touches().setMultitouch(true);
    touch(TouchPhase::began, {100, 100}, 1);
    touch(TouchPhase::began, {100, 100}, 2);
    EXPECT_EQ(log, "12");
}

TEST_F(TouchTest, TouchMarkersFollowTheFingerAndTakeNothing) {
    auto below = stage.front().add(card({100, 100}));
    below->onTouch = note("below");
    stage.setTouchMarkers(true);
    // Draws onto a fresh canvas at each call, so the counts are those of a single drawing: card
    // and marker during the touch, the card alone after it.
    const auto drawn = [&] {
        test::RecordingCanvas canvas;
        stage.draw(canvas);
        return canvas.drawn;
    };
    touch(TouchPhase::began, {100, 100});
    touch(TouchPhase::moved, {110, 100});
    ASSERT_EQ(drawn().size(), 2u);
    // The marker is the last thing drawn, and so lies on top of the card.
    EXPECT_EQ(drawn().back().area().centre(), (Point{110, 100}));
    touch(TouchPhase::ended, {110, 100});
    EXPECT_EQ(drawn().size(), 1u);
    EXPECT_EQ(log, "below:b below:m below:e ");
}

}  // namespace
}  // namespace fivefold
