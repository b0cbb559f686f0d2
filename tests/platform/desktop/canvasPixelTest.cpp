/*
 * Draws quads through an offscreen canvas and reads single pixels back, once per renderer. A test
 * asks the fixture for a canvas, builds quads from the pictures it wrote, draws them in one
 * callback and then probes the finished frame. Probes sit a few units inside or outside an
 * expected edge, so a shift, a wrong flip or a lost part changes a colour. The last tests look at
 * loading instead: what gives null, and which requests share one texture.
 */
#include <fstream>

#include "pixelFixture.h"

namespace fivefold {
namespace {

using CanvasPixelTest = test::PixelFixture;

TEST_P(CanvasPixelTest, PlacesAndMirrorsPicturesAndPartsOfThem) {
    auto& out = canvas();
    const Quad placed = picture("halves.png", Transform::translation({100, 200}));
    // A scale of -1 sends x to 300 - x, so the 20 unit picture covers 280 to 300, with its red
    // half at 290 to 300.
    Quad mirrored = picture("halves.png", Transform::placing({300, 200}, {-1, 1}, 0));
    Quad part = placed;
    part.source = {10, 0, 10, 10};  // the right half only, as a sheet frame
    part.transform = Transform::translation({100, 300});
    Quad turned = placed;
    // The turn sends (x, y) to (400 - 2y, 200 + 2x): the red point (5, 5) lands on (390, 210) and
    // the blue point (15, 5) on (390, 230).
    turned.transform = Transform::placing({400, 200}, {2, 2}, 90);
    out.draw([&](Canvas& c) {
        for (const Quad& quad : {placed, mirrored, part, turned}) c.draw(quad);
    });
    expectPixels({
        {103, 205, test::red},
        {115, 205, test::blue},
        {97, 205, test::black},
    });
    // Mirrored about its left edge: blue now lies next to that edge.
    expectPixels({
        {297, 205, test::red},
        {285, 205, test::blue},
        {303, 205, test::black},
        {103, 305, test::blue},
        {113, 305, test::black},
    });
    // Turned clockwise by a quarter and doubled: the picture now runs downward and to the left.
    expectPixels({
        {390, 210, test::red},
        {390, 230, test::blue},
    });
}

TEST_P(CanvasPixelTest, ATurnedPictureReachingPastTheTargetDrawsItsVisiblePart) {
    auto& out = canvas();
    // 600 x 300 units turned by 30 degrees from (300, 300): its blue half runs past the right edge and the bottom.
    const Quad turned = picture("halves.png", Transform::placing({300, 300}, {30, 30}, 30));
    // The top right corner lands near x = 820, beyond the 576 wide target, yet the rest must still
    // appear. Each probe can be turned back into the picture: (518, 703) lies (218, 403) from the
    // origin, which gives about (13, 8) after undoing the turn and the scale of 30, so it is blue.
    out.draw([&](Canvas& c) { c.draw(turned); });
    expectPixels({
        {355, 505, test::red},
        {414, 643, test::red},
        {518, 703, test::blue},
        {571, 491, test::blue},  // by the right edge
        {290, 300, test::black},
    });
}

TEST_P(CanvasPixelTest, BrightnessLightensOnlyWhatIsOpaque) {
    auto& out = canvas();
    Quad lit = picture("grey.png", Transform::translation({100, 100}));
    // Brightness is added, not multiplied: 0x80 + 0.25 * 255 is about 0xc0, whereas 0x80 * 1.25
    // would be 0xa0. The transparent half must add nothing to the black behind it.
    lit.brightness = 0.25;
    // Turned, so that it takes the general path; its opaque half now lies at the top.
    Quad turned = lit;
    // The picture now covers 300 to 310 across, and its opaque columns become the rows 100 to 105.
    turned.transform = Transform::placing({310, 100}, {1, 1}, 90);
    // A quad without a texture is a plain rectangle of its colour. 0x40 + 0.5 * 255 comes to the
    // same 0xc0.
    Quad fill{.source = {0, 0, 10, 10},
              .transform = Transform::translation({200, 100}),
              .color = Color::rgb(0x404040),
              .brightness = 0.5};
    out.draw([&](Canvas& c) {
        c.draw(lit);
        c.draw(turned);
        c.draw(fill);
    });
    expectPixels({
        {102, 105, 0xffc0c0c0},
        {107, 105, test::black},
        {205, 105, 0xffc0c0c0},
        {305, 102, 0xffc0c0c0},
        {305, 107, test::black},
    });
}

TEST_P(CanvasPixelTest, MasksShowOnlyWhereTheMaskIsOpaque) {
    auto& out = canvas();
    // Scaled by 10, the mask covers 100 to 200 and is opaque up to x = 150. The fill spans 50 to
    // 250, so (60, 60) lies in the fill but outside the mask, where nothing may show.
    const Quad mask = picture("mask.png", Transform::placing({100, 100}, {10, 10}, 0));
    const Quad fill{
        .source = {0, 0, 200, 200}, .transform = Transform::translation({50, 50}), .color = Color::rgb(0x20c040)};
    // Lies wholly outside the mask, so it is white only if popMask really ends the masking.
    const Quad after{.source = {0, 0, 10, 10}, .transform = Transform::translation({300, 300})};
    out.draw([&](Canvas& c) {
        c.pushMask(mask);
        c.draw(fill);
        c.popMask();
        c.draw(after);
    });
    expectPixels({
        {120, 150, 0xff20c040},
        {170, 150, test::black},
        {60, 60, test::black},
        {305, 305, test::white},
    });
}

TEST_P(CanvasPixelTest, ClipsNest) {
    auto& out = canvas();
    const Quad fill{.source = {0, 0, 576, 1024}};
    out.draw([&](Canvas& c) {
        c.pushClip({100, 100, 100, 100});
        // Only the overlap of both clips may be painted: 150 to 200 across and 100 to 200 down.
        // The probe at x = 125 is in the first clip alone, the one at x = 250 in the second alone.
        c.pushClip({150, 0, 300, 300});
        c.draw(fill);
        c.popClip();
        c.popClip();
    });
    expectPixels({
        {175, 150, test::white},
        {125, 150, test::black},
        {250, 150, test::black},
    });
}

TEST_P(CanvasPixelTest, PicksTheVariantForTheScaleAndKeepsContentSizes) {
    struct Case {
        int width, height;
        std::uint32_t colour;
    };
    // The scales are 1, 1.5 and 3. Each size of the picture has its own colour, so the colour
    // tells which file was loaded: 1.5 takes the @2x file and 3 the @4x one.
    for (const Case& c : {Case{576, 1024, test::red}, Case{864, 1536, test::green}, Case{1728, 3072, test::blue}}) {
        auto& out = canvas(c.width, c.height);
        // Lets go of the pictures loaded through the previous canvas, which the call above has
        // replaced.
        textures.clear();
        const Quad variant = picture("variant.png", Transform::translation({100, 100}));
        // This picture has no sharper variants and must stay red at every scale.
        const Quad only = picture("only.png", Transform::translation({200, 100}));
        // Sizes are in content units, so the 20 and 40 pixel variants also count as 10 by 10.
        EXPECT_EQ(variant.texture->size(), (Size{10, 10}));
        const double scale = c.width / 576.0;
        out.draw([&](Canvas& canvas) {
            canvas.draw(variant);
            canvas.draw(only);
        });
        // Probes are in target pixels: at scale 1.5, 105 becomes 157. The probe at 111 becomes
        // 166, just past the picture's edge at 165.
        const int inside = static_cast<int>(105 * scale);
        SCOPED_TRACE(c.width);
        expectPixels({
            {inside, inside, c.colour},
            {static_cast<int>(205 * scale), inside, test::red},
            {static_cast<int>(111 * scale), inside, test::black},
        });
    }
}

TEST_P(CanvasPixelTest, ASmallTargetIsDrawnAtScaleOneAndShrunk) {
    auto& out = canvas(288, 512);
    // The left half of the content, 0 to 288, ends at pixel 144 once the frame is halved, so 100
    // is red and 200 is black.
    const Quad left{.source = {0, 0, 288, 1024}, .color = Color::rgb(0xff0000)};
    const LetterBox box = out.draw([&](Canvas& c) { c.draw(left); });
    EXPECT_TRUE(box.shrunk);
    EXPECT_EQ(offscreen->graphics().contentScale(), 1);
    expectPixels({
        {100, 256, test::red},
        {200, 256, test::black},
    });
}

TEST_P(CanvasPixelTest, MissingOrDamagedPicturesAreNothing) {
    // Called for its effect: it creates the canvas whose graphics load the pictures below.
    canvas();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(temp.path() / "appDownload" / "broken.png") << "not a picture";
    EXPECT_EQ(offscreen->graphics().loadPicture("appDownload/absent.png"), nullptr);
    EXPECT_EQ(offscreen->graphics().loadPicture("appDownload/broken.png"), nullptr);
    EXPECT_EQ(offscreen->graphics().loadPicture("../outside.png"), nullptr);
}

TEST_P(CanvasPixelTest, SharesTexturesWhileTheyAreHeld) {
    auto& graphics = canvas().graphics();
    // Loaded directly and not through picture(), which would keep a second owner in the fixture
    // and stop the texture from expiring below.
    auto first = graphics.loadPicture("appDownload/only.png");
    EXPECT_EQ(graphics.loadPicture("appDownload/only.png"), first);
    const std::weak_ptr<Texture> watch = first;
    first.reset();
    EXPECT_TRUE(watch.expired());
    const TextStyle style{.size = 20};
    // Both results live until the comparison is done, so the first is still held when the second
    // is asked for.
    EXPECT_EQ(graphics.renderText("Boss", style), graphics.renderText("Boss", style));
    // Style is part of what makes two texts the same: bold alone must give another texture.
    EXPECT_NE(graphics.renderText("Boss", style), graphics.renderText("Boss", {.size = 20, .bold = true}));
}

// Runs each test above once per renderer, with the renderer's name as the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(BothRenderers, CanvasPixelTest,
                         testing::Values(RendererKind::software, RendererKind::accelerated), [](const auto& info) {
                             return info.param == RendererKind::software ? "software" : "accelerated";
                         });

}  // namespace
}  // namespace fivefold
