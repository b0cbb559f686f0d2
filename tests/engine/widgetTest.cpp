/*
 * Drives the widgets the way a user does, with touches, wheel, keys and typed text, and checks the
 * outcome in three ways: events logged by listeners, pictures recorded from a drawing, and the
 * stage's own inspection of what is visible. Scrolling tests work in offsets that become negative
 * as the content moves up or left, and step frames to let glides and spring-backs finish. Several
 * tests remove a widget from inside its own callback, where the handles have to turn empty and
 * later touches have to reach what lies beneath.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/display/drawWalk.h"
#include "engine/widget/alert.h"
#include "engine/widget/blocker.h"
#include "engine/widget/pushButton.h"
#include "engine/widget/tableView.h"
#include "engine/widget/textField.h"
#include "engine/widget/webPageView.h"
#include "stageFixture.h"

namespace fivefold {
namespace {

struct WidgetTest : testing::Test, test::StageFixture {
    WidgetTest() { graphics.add("cardp.png", {100, 50}); }

    std::vector<std::string> drawnNames() {
        // A canvas of its own for each call keeps earlier drawings out of the list.
        test::RecordingCanvas canvas;
        stage.draw(canvas);
        return canvas.names();
    }

    std::string log;
};

TEST_F(WidgetTest, AButtonShowsItsPressedPictureAndReportsEveryPhaseWithItsId) {
    auto button = stage.front().add(makeButton(stage.assets(), "card.png", "cardp.png", "s0", [&](const TouchEvent& e) {
        log += e.target->id + ":" + "bmec"[static_cast<int>(e.phase)] + " ";
        return true;
    }));
    button->setPosition({200, 200});
    touch(TouchPhase::began, {200, 200});
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"cardp.png"}));
    // The button holds the touch, so it hears this move although the finger has left it; it shows
    // its normal picture again and turns the release out there into a cancel.
    touch(TouchPhase::moved, {400, 400});
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"card.png"}));
    touch(TouchPhase::ended, {400, 400});  // Released away from the button: not a press.
    tap({200, 200});
    EXPECT_EQ(log, "s0:b s0:m s0:c s0:b s0:e ");
    log.clear();
    EXPECT_TRUE(sendSyntheticTouch(button, TouchPhase::ended));
    EXPECT_EQ(log, "s0:e ");
}

TEST_F(WidgetTest, AButtonWhosePressedPictureIsMissingStillTakesItsTap) {
    auto button =
        stage.front().add(makeButton(stage.assets(), "card.png", "missingp.png", "s0", [&](const TouchEvent& e) {
            log += "bmec"[static_cast<int>(e.phase)];
            return true;
        }));
    button->setPosition({200, 200});
    touch(TouchPhase::began, {200, 200});
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"card.png"}));
    touch(TouchPhase::ended, {200, 200});
    EXPECT_EQ(log, "be");
}

TEST_F(WidgetTest, ADialogThatClosesFromItsOwnButtonTakesNoSecondTap) {
    int sold = 0;
    auto beneath = stage.front().add(card({188, 640}));
    beneath->onTouch = [&](const TouchEvent&) { return log += "beneath ", true; };
    Handle<Group> dialog = stage.front().add(make<Group>());
    dialog->add(makeBlocker());
    const auto onButton = [&](const TouchEvent& event) {
        if (event.phase != TouchPhase::ended) return true;
        // The target lies inside the dialog, so its id has to be read before the dialog is
        // removed.
        const bool sure = event.target->id == "s0";
        dialog->removeSelf();
        if (sure) ++sold;
        return true;
    };
    dialog->add(makeButton(stage.assets(), "card.png", "cardp.png", "s0", onButton))->setPosition({188, 640});
    dialog->add(makeButton(stage.assets(), "card.png", "cardp.png", "c1", onButton))->setPosition({388, 640});
    tap({288, 300});  // On the backdrop: nothing.
    tap({188, 640});
    // The dialog closed on the release of the tap before, so this one reaches the card beneath,
    // which logs both its press and its release.
    tap({188, 640});
    EXPECT_EQ(sold, 1);
    EXPECT_EQ(log, "beneath beneath ");
    EXPECT_FALSE(dialog);
}

TEST_F(WidgetTest, ATableDrawsRowsInViewAndPinsItsCategory) {
    auto table = stage.front().add(make<TableView>(stage, ScrollOptions{.size = {400, 300}}));
    std::vector<std::size_t> rendered;
    table->onRowRender = [&](const RowRender& row) {
        rendered.push_back(row.index);
        // The anchor puts the picture's top left corner at the row's origin, so a card fills the
        // upper 50 units of its row of 100.
        row.view.add(stage.assets().picture("card.png"))->anchor = {0, 0};
    };
    table->insertRow({.height = 100, .category = true});
    for (int i = 0; i < 19; ++i) table->insertRow({.height = 100});
    // The window is 300 high, so of the 20 rows just the first three are rendered on insertion.
    EXPECT_EQ(rendered, (std::vector<std::size_t>{0, 1, 2}));
    // The window now shows content from 1050 to 1350. Row 10 is partly in it, but its card covers
    // 1000 to 1050 and ends right at the edge, so it adds nothing to the count of pictures below.
    // Row 1 has scrolled out, and its view is gone.
    table->scrollTo({0, -1050});
    EXPECT_FALSE(table->row(1));
    EXPECT_TRUE(table->row(11));
    EXPECT_EQ(rendered.back(), 0u);  // The category row, drawn again as the pinned heading.
    // Off-screen rows cost nothing: only what lies in the window is drawn: rows 11 to 13 and the pinned heading.
    const auto names = drawnNames();
    EXPECT_EQ(std::ranges::count(names, "card.png"), 4);
    table->deleteAllRows();
    EXPECT_EQ(table->rowCount(), 0u);
    // With no rows left, the old offset would point past the content, so it goes back to the
    // start.
    EXPECT_EQ(table->offset(), (Point{0, 0}));
}

TEST_F(WidgetTest, ADragOnARowHandsOverToTheTableWhichScrollsOnWithInertia) {
    auto table = stage.front().add(make<TableView>(stage, ScrollOptions{.size = {400, 300}}));
    table->onRowTouch = [&](const RowTouch& touch) {
        log += std::to_string(touch.index) + "bmec"[static_cast<int>(touch.phase)] + " ";
    };
    for (int i = 0; i < 20; ++i) table->insertRow({.height = 100});
    touch(TouchPhase::began, {100, 250});
    touch(TouchPhase::moved, {100, 245});
    // The finger has now moved 20 units from its start, and the table takes over: the row gets a
    // cancel. The 5 units before were not enough, and the row's listener is not told of such
    // moves.
    touch(TouchPhase::moved, {100, 230});
    frames(1);
    touch(TouchPhase::moved, {100, 150});
    touch(TouchPhase::ended, {100, 150});
    EXPECT_EQ(log, "2b 2c ");
    // The view follows the finger from where the hand-over took place, then glides.
    EXPECT_DOUBLE_EQ(table->offset().y, -80);
    frames(30);
    EXPECT_LT(table->offset().y, -80);
    // 20 rows of 100 in a window of 300 put the end at -1700; a glide that is still running must
    // not have passed it.
    EXPECT_FALSE(table->moving() && table->offset().y < -1700);

    log.clear();
    tap({100, 100});
    // Turns the finger's place into a row by undoing the scroll. With an offset of -250, y 100
    // lies 350 down the content, which is row 3.
    const std::string row = std::to_string(static_cast<int>((100 - table->offset().y) / 100));
    EXPECT_EQ(log, row + "b " + row + "e ");  // A tap presses and releases the row under the finger.
}

TEST(ScrollViewTest, AFlingEndsInTheSamePlaceAtAnyFrameRate) {
    std::vector<double> ends;
    // Both rates split the 50 ms waits into whole frames, 2 and 8, so the finger moves at the same
    // moments in both passes and only the frame length differs.
    for (const int rate : {40, 160}) {
        // A new stage for each rate, so that nothing carries over from the first pass.
        test::StageFixture world;
        auto view = world.stage.front().add(make<ScrollView>(world.stage, ScrollOptions{.size = {200, 200}}));
        // Leaves 4800 units of travel below the window for the glide.
        view->setContentSize(Size{200, 5000});
        const auto wait = [&](Millis time) { world.frames(static_cast<int>(time / 1000ms * rate), rate); };
        world.touch(TouchPhase::began, {100, 190});
        wait(50ms);
        world.touch(TouchPhase::moved, {100, 150});
        wait(50ms);
        world.touch(TouchPhase::moved, {100, 100});
        world.touch(TouchPhase::ended, {100, 100});
        wait(3000ms);
        EXPECT_FALSE(view->moving());
        ends.push_back(view->offset().y);
    }
    EXPECT_LT(ends[0], -200);  // It glided on after the release at -90.
    EXPECT_NEAR(ends[0], ends[1], 1e-6);
}

TEST_F(WidgetTest, AScrollViewSpringsBackClipsAndFollowsTheWheel) {
    auto view = stage.front().add(make<ScrollView>(stage, ScrollOptions{.size = {200, 200}, .horizontal = false}));
    view->setPosition({100, 100});
    // Centred at 700 and 50 high, this card ends the content at 725, which sets the lowest offset
    // to 200 - 725 = -525.
    auto far = view->insert(card({50, 700}));
    auto near = view->insert(card({50, 50}));
    touch(TouchPhase::began, {150, 150});
    touch(TouchPhase::moved, {150, 250});  // Down past the top: half as far.
    EXPECT_DOUBLE_EQ(view->offset().y, 50);
    touch(TouchPhase::ended, {150, 250});
    frames(20);
    EXPECT_DOUBLE_EQ(view->offset().y, 0);
    stage.wheel({.point = {150, 150}, .lines = 3});
    // Three lines move the content by 120, so a line is 40 units. The 100 lines that follow would
    // be 4000 and are held at the end.
    EXPECT_DOUBLE_EQ(view->offset().y, -120);
    stage.wheel({.point = {150, 150}, .lines = 100});
    EXPECT_DOUBLE_EQ(view->offset().y, -525);  // The content ends at 725.
    const Inspection seen = stage.look();
    ASSERT_EQ(seen.pictures.size(), 1u);  // The near card has scrolled out of the window.
    // The view's top, plus the card's centre, plus the offset, less half the card's height: 250.
    EXPECT_EQ(seen.pictures[0].area.y, 100 + 700 - 525 - 25);
    (void)far, (void)near;
}

// A bar cut from a picture's three cells keeps both its ends and stretches its middle to the window's share.
TEST_F(WidgetTest, AScrollBarFromItsCellsRunsDownTheRightEdge) {
    graphics.add("bar.png", {30, 70});
    auto view = stage.front().add(make<ScrollView>(
        stage, verticalOnly({.size = {200, 200}, .barCells = ScrollBarCells{"bar.png", {22, 22}, {30, 70}}})));
    view->insert(card({50, 775}));  // The content ends at 800: the bar is a quarter of the window, 50 units.
    // 20 lines ask for 800 units, more than the 600 there are, so the content stops at its end and
    // the bar at the bottom of the window.
    stage.wheel({.point = {100, 100}, .lines = 20});  // To the end.
    const auto bar = [&] {
        std::vector<Inspection::PictureSeen> pieces;
        for (const auto& seen : stage.look().pictures)
            if (seen.file == "bar.png") pieces.push_back(seen);
        return pieces;
    };
    const auto pieces = bar();
    ASSERT_EQ(pieces.size(), 3u);
    const std::vector<std::pair<std::string, Rect>> expected{
        {"1", {176, 150, 22, 22}}, {"2", {176, 172, 22, 6}}, {"3", {176, 178, 22, 22}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pieces[i].frame, expected[i].first);
        EXPECT_EQ(pieces[i].area, expected[i].second) << i;
    }
    frames(60);  // It goes once the content has rested a while.
    EXPECT_TRUE(bar().empty());
}

TEST_F(WidgetTest, AMapFollowsTheFingerPastItsEdgesAndStopsWhereItIsLet) {
    auto view = stage.front().add(make<ScrollView>(
        stage, ScrollOptions{.size = {200, 200}, .scrollBar = false, .springBack = 100ms, .freeDrag = true}));
    // A 600 square in a 200 window can rest at offsets from -400 to 0 on each axis.
    view->setContentSize(Size{600, 600});
    touch(TouchPhase::began, {150, 150});
    touch(TouchPhase::moved, {190, 100});
    touch(TouchPhase::moved, {10, 10});  // A quick move, and no glide after it.
    touch(TouchPhase::ended, {10, 10});
    frames(60);
    // The finger went from 150 to 10 on both axes. That is within the bounds, so there is nothing
    // to spring back from, and 60 frames later the offset is still the same.
    EXPECT_EQ(view->offset(), (Point{-140, -140}));
    touch(TouchPhase::began, {100, 100});
    touch(TouchPhase::moved, {50, 400});
    EXPECT_EQ(view->offset(), (Point{-190, 160}));  // No bound while dragging.
    touch(TouchPhase::ended, {50, 400});
    // 7 frames are about 117 ms, just over the time set for springing back. Only y was out of
    // bounds; x rests at -190, where it was let go.
    frames(7);  // Back inside after its 100 ms.
    EXPECT_EQ(view->offset(), (Point{-190, 0}));
}

TEST_F(WidgetTest, ATextFieldTakesTypingCompositionPasteAndCaretKeys) {
    auto field = stage.front().add(make<TextField>(stage, FieldOptions{.size = {300, 40}}));
    field->setPosition({288, 372});
    std::vector<FieldPhase> phases;
    field->listener = [&](const FieldEvent& event) { phases.push_back(event.phase); };
    tap({288, 372});
    EXPECT_TRUE(field->focused());
    EXPECT_TRUE(textEntry.active);
    stage.text({.committed = "abc"});
    // Puts the caret between b and c, where the composed character and the pasted text are to go
    // in.
    stage.key({.name = "left"});
    stage.text({.composing = "ni"});
    // Text still being composed is not yet part of the field's text; the commit that follows takes
    // its place.
    EXPECT_EQ(stage.look().texts.back().text, "abc");
    stage.text({.committed = "\xe4\xbd\xa0"});  // The input method commits one character.
    // The literal is split because c is a hex digit: written together, it would be read as part of
    // the escape before it.
    EXPECT_EQ(field->text(),
              "ab\xe4\xbd\xa0"
              "c");
    // Removes the whole character, all three of its bytes, and not just the last byte.
    stage.key({.name = "backspace"});
    textEntry.pasteboard = "x\ny";  // A pasted line feed stays out of a one-line field.
    stage.key({.name = "paste"});
    stage.key({.name = "end"});
    // Submitting leaves the text as it is and does not end the focus; the ended phase comes later,
    // when the field is hidden.
    stage.key({.name = "enter"});
    EXPECT_EQ(field->text(), "abxyc");
    EXPECT_EQ(field->caret(), 5u);
    ASSERT_GE(phases.size(), 2u);
    EXPECT_EQ(phases.front(), FieldPhase::began);
    EXPECT_EQ(phases.back(), FieldPhase::submitted);
    field->alpha = 0;  // Hiding the field ends its focus.
    frames(1);
    EXPECT_FALSE(textEntry.active);
    EXPECT_EQ(phases.back(), FieldPhase::ended);
}

TEST_F(WidgetTest, ATextFieldStopsAtItsLengthAndLetsInOnlyWhatItAccepts) {
    auto field = stage.front().add(
        make<TextField>(stage, FieldOptions{.maxLength = 4, .accepts = [](char32_t c) { return c != U'x'; }}));
    field->focus();
    stage.text({.committed = "axb"});  // Left out where it is typed, not counted.
    textEntry.pasteboard = "cxdef";
    // Two places are left after "ab". The x is refused without using one up, c and d fill them,
    // and the rest is dropped.
    stage.key({.name = "paste"});
    EXPECT_EQ(field->text(), "abcd");
    stage.text({.committed = "g"});
    EXPECT_EQ(field->text(), "abcd");
    stage.key({.name = "backspace"});
    // One place is free: x is refused, y takes it, and z finds the field full.
    stage.text({.committed = "xyz"});
    EXPECT_EQ(field->text(), "abcy");
}

TEST_F(WidgetTest, TypingFindsTheFirstFieldShown) {
    auto hidden = stage.front().add(make<TextField>(stage, FieldOptions{}));
    hidden->alpha = 0;
    auto shown = stage.front().add(make<TextField>(stage, FieldOptions{}));
    // No field has the focus here, so the stage has to find one itself; it passes over the hidden
    // field although that was added first.
    EXPECT_TRUE(stage.type("kolv123"));
    EXPECT_EQ(shown->text(), "kolv123");
    EXPECT_EQ(hidden->text(), "");
}

TEST_F(WidgetTest, AnAlertBlocksWhatLiesBeneathAndClosesBeforeItCallsBack) {
    auto beneath = stage.front().add(card({288, 512}));
    beneath->onTouch = [&](const TouchEvent&) { return log += "beneath ", true; };
    auto field = stage.front().add(make<TextField>(stage, FieldOptions{}));
    field->focus();
    // The callback captures this handle by reference, because it is filled only when showAlert
    // returns. By the time a button calls back, the handle is empty again, so the callback may
    // open something new without the old alert in its way.
    Handle<Alert> alert = showAlert(
        stage,
        {.title = "Notice", .text = "Stamina is full", .buttons = {"OK", "Cancel"}, .onButton = [&](std::size_t index) {
             log += "button" + std::to_string(index) + " ";
             EXPECT_FALSE(alert);
         }});
    // Showing the alert takes the focus from the field, so that typing does not go to something
    // the alert covers.
    EXPECT_FALSE(field->focused());
    tap({288, 100});
    EXPECT_EQ(log, "");
    const Inspection seen = stage.look();
    std::vector<std::string> texts;
    for (const auto& text : seen.texts) {
        // Leaves out texts that belong to other things on the stage, such as the field.
        if (text.kind == TextKind::alert) texts.push_back(text.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Notice", "Stamina is full", "OK", "Cancel"}));
    // Copied while the alert is still up. The last text is that of the last button, Cancel, with
    // index 1. Its centre lies clear of the card beneath, or the second tap there would be logged.
    const Rect cancel = seen.texts.back().area;
    tap(cancel.centre());
    tap(cancel.centre());  // The second tap finds the alert gone.
    EXPECT_EQ(log, "button1 ");
    // With the alert gone the card hears touches again, one log entry for the press and one for
    // the release.
    tap({288, 512});
    EXPECT_EQ(log, "button1 beneath beneath ");
}

TEST_F(WidgetTest, AWebPageShowsHeadingsAndParagraphsAsScrollingText) {
    auto page = stage.front().add(make<WebPageView>(stage, ScrollOptions{.size = {400, 300}}));
    page->show({{PageBlock::Kind::heading, "Update"}, {PageBlock::Kind::paragraph, "New cards"}});
    const auto seen = stage.look();
    ASSERT_EQ(seen.texts.size(), 2u);
    EXPECT_EQ(seen.texts[0].text, "Update");
    // The heading has to end above the top of the paragraph, so the blocks run downwards without
    // overlapping.
    EXPECT_LT(seen.texts[0].area.bottom(), seen.texts[1].area.y);
}

}  // namespace
}  // namespace fivefold
