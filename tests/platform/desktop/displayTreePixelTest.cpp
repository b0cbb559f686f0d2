/*
 * Draws trees of display objects through the offscreen canvas and probes the resulting pixels.
 * Each test makes a canvas, builds Assets on its graphics, adds objects to the shared root and
 * then walks the tree once with draw(). Positions, anchors, scales, masks and brightness are set
 * on the objects, so the probes check that the walk turns them into the right quads.
 */
#include "engine/display/assets.h"
#include "engine/display/drawWalk.h"
#include "engine/display/group.h"
#include "pixelFixture.h"

namespace fivefold {
namespace {

/// The engine's display tree drawn through the window's canvas.
struct DisplayTreePixelTest : test::PixelFixture {
    // Takes the canvas explicitly because its graphics must be the ones that loaded the tree's
    // pictures.
    void draw(OffscreenCanvas& out) {
        out.draw([&](Canvas& canvas) {
            DrawWalk walk(canvas, out.graphics());
            walk.drawRoot(root);
        });
    }

    Animator animator;
    // Members of this struct are destroyed before those of the fixture, so the tree lets go of its
    // pictures while the canvas still exists.
    Group root;
};

TEST_P(DisplayTreePixelTest, AnchorsPlacePictures) {
    auto& out = canvas();
    Assets assets(out.graphics(), animator);
    // The default anchor is the middle: the 20 by 10 picture covers 90 to 110 across, red up to
    // 100.
    auto centred = root.add(assets.picture("appDownload/halves.png"));
    centred->setPosition({100, 100});
    auto corner = root.add(assets.picture("appDownload/halves.png"));
    corner->setPosition({100, 200});
    // Anchor (0, 0) puts the top left corner on the position, so the picture covers 100 to 120.
    corner->anchor = {0, 0};
    auto end = root.add(assets.picture("appDownload/halves.png"));
    end->setPosition({100, 300});
    // Anchor (1, 1) puts the bottom right corner on the position, so it covers 80 to 100 and 290
    // to 300.
    end->anchor = {1, 1};
    draw(out);
    expectPixels({
        {92, 100, test::red},
        {108, 100, test::blue},
        {88, 100, test::black},
        {102, 202, test::red},
        {98, 202, test::black},
        {82, 292, test::red},
        {98, 298, test::blue},
        {102, 298, test::black},
    });
}

TEST_P(DisplayTreePixelTest, TrimmedFramesKeepTheirPlaceInTheCellWhenMirrored) {
    auto& out = canvas();
    Assets assets(out.graphics(), animator);
    // The whole picture is one frame, trimmed 2 units from the left of a cell 30 wide.
    const Sheet frames{.contentSize = {20, 10}, .frames = {{"1", {0, 0, 20, 10}, {2, 0}, {30, 10}}}};
    const auto sheet = assets.sheet("appDownload/halves.png", frames);
    auto plain = root.add(assets.frame(sheet, "1"));
    plain->setPosition({300, 100});
    auto mirrored = root.add(assets.frame(sheet, "1"));
    mirrored->setPosition({300, 200});
    // The flip is about the middle of the cell, x = 300: 287 goes to 313 and 307 to 293. Flipping
    // the trimmed picture about its own middle would leave it at 287 to 307, and the probe at 311
    // would be black.
    mirrored->xScale = -1;
    draw(out);
    // The cell spans 285 to 315; the picture 287 to 307, red first.
    expectPixels({
        {288, 100, test::red},
        {305, 100, test::blue},
        {286, 100, test::black},
        {309, 100, test::black},
    });
    // Mirrored within the same cell: 293 to 313, blue first.
    expectPixels({
        {291, 200, test::black},
        {295, 200, test::blue},
        {311, 200, test::red},
        {314, 200, test::black},
    });
}

TEST_P(DisplayTreePixelTest, MasksAndBrightnessFollowTheTree) {
    auto& out = canvas();
    Assets assets(out.graphics(), animator);
    auto masked = root.add(make<Group>());
    masked->setPosition({200, 200});
    // The scale applies to the group's mask as well as its children, so both grow from 10 to 100
    // units.
    masked->setScale(10);
    masked->mask = assets.mask("appDownload/mask.png");
    auto fill = masked->add(make<Rectangle>(Size{10, 10}, Color::rgb(0x3060c0)));
    // Centres the rectangle on the group's origin, so that it covers the same square as the mask.
    fill->anchor = {0.5, 0.5};
    auto lit = root.add(assets.picture("appDownload/grey.png"));
    lit->setPosition({400, 100});
    // The picture covers 395 to 405 and is opaque up to 400. There 0x80 rises by about 0x40 to
    // 0xc0, while the clear half stays black.
    lit->brightness = 0.25;
    draw(out);
    // The mask covers 150 to 250 across; its left half is opaque.
    expectPixels({
        {160, 200, 0xff3060c0},
        {240, 200, test::black},
        {397, 100, 0xffc0c0c0},
        {403, 100, test::black},
    });
}

TEST_P(DisplayTreePixelTest, SharperVariantsDrawAtTheSameContentSize) {
    // At scale 2 the picture's 95 to 105 units become pixels 190 to 210, which the probes at 191,
    // 209 and 211 pin down.
    auto& out = canvas(1152, 2048);
    Assets assets(out.graphics(), animator);
    auto picture = root.add(assets.picture("appDownload/variant.png"));
    picture->setPosition({100, 100});
    // The width counts content units, not the 20 pixels of the @2x file.
    EXPECT_EQ(picture->width, 10);
    draw(out);
    expectPixels({
        {191, 191, test::green},
        {209, 209, test::green},
        {211, 200, test::black},
    });
}

INSTANTIATE_TEST_SUITE_P(BothRenderers, DisplayTreePixelTest,
                         testing::Values(RendererKind::software, RendererKind::accelerated), test::rendererName);

}  // namespace
}  // namespace fivefold
