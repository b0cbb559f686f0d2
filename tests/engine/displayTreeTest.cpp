/*
 * Checks the display tree by drawing it onto a recording canvas and comparing the rectangles,
 * colours, order and masks that arrive there. The fixture holds fake graphics with three pictures,
 * the asset loader and a root group; tests build a small tree under the root, draw it, change a
 * property and draw again. Removed objects lose their handles at once but are freed only by a
 * sweep of the root, which the tests call themselves.
 */
#include <gtest/gtest.h>

#include "engine/display/assets.h"
#include "engine/display/drawWalk.h"
#include "engine/display/group.h"
#include "fakeDisplay.h"

namespace fivefold {
namespace {

struct DisplayTreeTest : testing::Test {
    DisplayTreeTest() {
        graphics.add("card.png", {100, 50});
        graphics.add("sheet.png", {400, 200});  // An "@2x" picture of a 200 x 100 sheet.
        // Opaque inside a circle of radius 50 about the middle, clear in the corners.
        graphics.add("round.png", {100, 100},
                     [](Point p) { return (p.x - 50) * (p.x - 50) + (p.y - 50) * (p.y - 50) < 2500 ? 1.0 : 0.0; });
    }

    // A new canvas for each call keeps the pictures of earlier draws out of the result, so tests
    // can count and index from zero.
    std::vector<test::RecordingCanvas::Drawn> draw() {
        test::RecordingCanvas canvas;
        DrawWalk walk(canvas, graphics);
        walk.drawRoot(root);
        return canvas.drawn;
    }

    Sheet trimmedSheet() {
        Sheet sheet{.contentSize = {200, 100}};
        // A 60 x 80 cell whose picture was trimmed to 40 x 50, 10 from the left and 20 from the top.
        sheet.frames.push_back({.name = "walk1", .source = {100, 0, 40, 50}, .offset = {10, 20}, .cell = {60, 80}});
        return sheet;
    }

    // The order of these members matters: the assets keep to the graphics and animator given here,
    // so both must be built before them and destroyed after them.
    test::FakeGraphics graphics;
    Animator animator;
    Assets assets{graphics, animator};
    Group root;
};

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

TEST_F(DisplayTreeTest, AnchorsPlaceThePictureAroundItsPosition) {
    struct Case {
        Point anchor;
        Rect expected;
    };
    // The anchor is the fraction of the picture that lands on the position. For the centre, 300 -
    // 0.5 * 100 = 250 and 500 - 0.5 * 50 = 475.
    for (const Case& c : {Case{{0.5, 0.5}, {250, 475, 100, 50}}, Case{{0, 0}, {300, 500, 100, 50}},
                          Case{{1, 1}, {200, 450, 100, 50}}}) {
        root.clear();
        // Clearing detaches the card of the last round, and the sweep then frees it.
        root.sweep();
        auto card = root.add(assets.picture("card.png"));
        card->anchor = c.anchor;
        card->setPosition({300, 500});
        const auto drawn = draw();
        ASSERT_EQ(drawn.size(), 1u);
        expectRect(drawn[0].area(), c.expected);
        expectRect(card->contentBounds(), c.expected);
    }
}

TEST_F(DisplayTreeTest, GroupsMoveScaleAndTurnTheirChildren) {
    auto outer = root.add(make<Group>());
    outer->setPosition({100, 100});
    outer->setScale(2);
    auto inner = outer->add(make<Group>());
    inner->rotation = 90;
    auto card = inner->add(assets.picture("card.png"));
    card->anchor = {0, 0};
    // Turned a quarter clockwise, the 100 x 50 picture hangs left of the origin, then doubles.
    expectRect(draw()[0].area(), {0, 100, 100, 200});
}

TEST_F(DisplayTreeTest, AGroupMayAnchorOnItsChildrensBounds) {
    auto group = root.add(make<Group>());
    auto left = group->add(assets.picture("card.png"));
    left->anchor = {0, 0};
    auto right = group->add(assets.picture("card.png"));
    right->anchor = {0, 0};
    right->setPosition({100, 50});  // Children cover (0, 0) to (200, 100).
    group->setPosition({288, 512});
    expectRect(draw()[0].area(), {288, 512, 100, 50});
    // The bounds are 200 x 100 and the default anchor is their centre, (100, 50). Putting that
    // point on (288, 512) moves the group's origin to (188, 462).
    group->anchorChildren = true;
    expectRect(draw()[0].area(), {188, 462, 100, 50});
    // Now the top right corner of the bounds, (200, 0), sits on the position, so the origin is
    // (88, 512). The right card, at (100, 50) in the group, lands on (188, 562).
    group->anchor = {1, 0};
    expectRect(draw()[1].area(), {188, 562, 100, 50});
}

TEST_F(DisplayTreeTest, TrimmedFramesKeepTheirCellForAnchorAndMirroring) {
    const auto sheet = assets.sheet("sheet.png", trimmedSheet());
    auto walker = root.add(assets.frame(sheet, "walk1"));
    walker->setPosition({100, 100});  // The cell covers (70, 60) to (130, 140).
    auto drawn = draw();
    ASSERT_EQ(drawn.size(), 1u);
    // The cell's corner (70, 60) plus the trim offset (10, 20) gives (80, 80). Anchoring on the
    // trimmed picture instead would make an animation jitter, since each frame may be trimmed
    // differently.
    expectRect(drawn[0].area(), {80, 80, 40, 50});
    expectRect(drawn[0].source, {200, 0, 80, 100});  // Doubled into the "@2x" picture.
    walker->xScale = -1;  // Mirrored about the cell's centre: the picture now lies 10 from the right.
    // The trim leaves 10 on the left and 60 - 10 - 40 = 10 on the right, so mirroring about the
    // centre gives the same rectangle.
    expectRect(draw()[0].area(), {80, 80, 40, 50});
    walker->anchor = {0, 0};
    // Mirrored about its left edge, the cell runs leftwards from 100. The picture's span of 10 to
    // 50 becomes 90 down to 50, and its top is 100 + 20 = 120.
    expectRect(draw()[0].area(), {50, 120, 40, 50});  // The cell now spans 40 to 100.
}

TEST_F(DisplayTreeTest, GridSheetsCutEqualCells) {
    const auto sheet = assets.sheet("sheet.png", Sheet::grid({50, 50}, 4, 8));
    // Cells are named from 1 and run along rows of four, so "6" is the second cell of the second
    // row, at (50, 50). The picture has twice the sheet's size, which doubles the source to (100,
    // 100).
    auto cell = root.add(assets.frame(sheet, "6"));
    cell->anchor = {0, 0};
    const auto drawn = draw();
    expectRect(drawn[0].source, {100, 100, 100, 100});
    expectRect(drawn[0].area(), {0, 0, 50, 50});
}

TEST_F(DisplayTreeTest, AlphaTintAndBrightnessMultiplyDownTheTree) {
    auto group = root.add(make<Group>());
    group->alpha = 0.5;
    group->tint = Color::rgb(0xff0000);
    group->brightness = 0.25;
    auto card = group->add(assets.picture("card.png"));
    card->alpha = 0.5;
    card->brightness = 0.5;
    const auto drawn = draw();
    // Alpha multiplies, 0.5 * 0.5 = 0.25, and the red tint of the group takes the green out of the
    // white card.
    EXPECT_FLOAT_EQ(drawn[0].color.alpha, 0.25f);
    EXPECT_FLOAT_EQ(drawn[0].color.green, 0.f);
    // Brightness is added down the tree, unlike alpha: 0.25 + 0.5 = 0.75.
    EXPECT_DOUBLE_EQ(drawn[0].brightness, 0.75);
    card->alpha = 0;
    // A fully clear object is left out of the drawing altogether, not sent with alpha 0.
    EXPECT_TRUE(draw().empty());
}

TEST_F(DisplayTreeTest, InsertingReparentsAndRaisingReorders) {
    auto a = root.add(assets.picture("card.png"));
    auto b = root.add(assets.picture("round.png"));
    auto group = root.add(make<Group>());
    EXPECT_EQ(draw().front().name, "card.png");
    a->toFront();
    EXPECT_EQ(draw().back().name, "card.png");
    // Adding an object that already has a parent takes it out of that parent first, so the root is
    // left with the group and a.
    group->add(b);
    EXPECT_EQ(b->parent(), group.get());
    EXPECT_EQ(root.size(), 2u);
    group->add(assets.picture("card.png"));
    a->toBack();
    std::vector<std::string> names;
    for (const auto& drawn : draw()) names.push_back(drawn.name);
    // The group's children are drawn together at the group's own place in the order, so a comes
    // first, then b and the new card.
    EXPECT_EQ(names, (std::vector<std::string>{"card.png", "round.png", "card.png"}));
}

TEST_F(DisplayTreeTest, RemovalEmptiesHandlesAndFreesBetweenEvents) {
    auto group = root.add(make<Group>());
    auto card = group->add(assets.picture("card.png"));
    // A weak pointer watches the object without keeping it alive, so it can tell removal from
    // freeing.
    const std::weak_ptr<DisplayObject> watch = card.lock();
    group->removeSelf();
    // Only the group was removed, yet the handle to its child empties too.
    EXPECT_FALSE(card);
    EXPECT_FALSE(group);
    EXPECT_TRUE(draw().empty());
#ifdef NDEBUG
    card->x = 5;  // A release build lets a stand-in take it.
    group->add(assets.picture("card.png"));
    EXPECT_TRUE(draw().empty());
#else
    EXPECT_DEATH(card->x = 5, "handle whose display object is gone");
    EXPECT_DEATH(group->add(assets.picture("card.png")), "handle whose display object is gone");
#endif
    EXPECT_FALSE(watch.expired());  // Still held until the sweep between events.
    root.sweep();
    EXPECT_TRUE(watch.expired());

    // Removed while its group stood outside the tree, and freed once the group is inside it.
    auto loose = make<Group>();
    const std::weak_ptr<DisplayObject> inLoose = loose->add(assets.picture("card.png")).lock();
    inLoose.lock()->removeSelf();
    root.add(loose);
    root.sweep();
    EXPECT_TRUE(inLoose.expired());
}

TEST_F(DisplayTreeTest, MasksClipOrShapeDrawing) {
    auto bar = root.add(assets.picture("card.png"));
    bar->anchor = {0, 0};
    // The clip is 50 x 50 about (25, 25), in the picture's own coordinates, so it covers 0 to 50
    // across.
    bar->mask = Mask::clip({50, 50}, {25, 25});  // From the top-left corner: the left half.
    auto drawn = draw();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].clips, 1);
    auto round = root.add(assets.picture("card.png"));
    round->mask = assets.mask("round.png");
    drawn = draw();
    EXPECT_EQ(drawn[1].masks, 1);
    // The first picture's clip must have been taken off again before the second is drawn.
    EXPECT_EQ(drawn[1].clips, 0);
}

TEST_F(DisplayTreeTest, MissingFilesDrawNothingAndAreListedOnce) {
    root.add(assets.picture("gone.png"));
    root.add(assets.picture("gone.png"));
    // Here the picture exists but its frame data does not, so the data file is the one listed as
    // missing.
    root.add(assets.frame(assets.sheet("sheet.png", std::nullopt, "sheet.json"), "walk1"));
    EXPECT_TRUE(draw().empty());
    EXPECT_EQ(assets.missing(), (std::vector<std::string>{"gone.png", "sheet.json"}));
}

TEST_F(DisplayTreeTest, InvalidTextShowsTheReplacementMark) {
    // The byte 0xff cannot occur in UTF-8. It is replaced by U+FFFD, three bytes long, before the
    // text is stored or rendered.
    auto text = root.add(assets.text("ok\xff"));
    EXPECT_EQ(text->text(), "ok\xef\xbf\xbd");
    EXPECT_EQ(draw().front().name, "text:ok\xef\xbf\xbd");
}

}  // namespace
}  // namespace fivefold
