/*
 * Gives pixel tests a temporary asset folder, a canvas for the renderer under test and a way to
 * compare pixels. SetUp writes the pictures; a test then calls canvas(), loads quads with
 * picture(), draws, and ends with expectPixels(). canvas() has to come first, because the other
 * two work on the canvas it stores.
 */
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/folderAssetFiles.h"
#include "platform/desktop/offscreenCanvas.h"
#include "platform/desktop/sdlSystem.h"
#include "support/folders.h"
#include "testPictures.h"

namespace fivefold::test {

/// Draws onto both renderers and reads the pixels back, with a few pictures in "appDownload/". The accelerated
/// renderer needs a display.
struct PixelFixture : testing::TestWithParam<RendererKind> {
    void SetUp() override {
        const bool accelerated = GetParam() == RendererKind::accelerated;
        // Skipping here also skips the test body, so the pointers left null are not used.
        if (accelerated && !std::getenv("DISPLAY")) GTEST_SKIP() << "the accelerated renderer runs under Xvfb";
        sdl = std::make_unique<SdlSystem>(accelerated);
        font = std::make_unique<SystemFont>();
        const auto at = temp.path() / "appDownload";
        writePicture(at / "halves.png", 20, 10, [](int x, int) { return x < 10 ? red : blue; });
        writePicture(at / "grey.png", 10, 10, [](int x, int) { return x < 5 ? 0xff808080 : clear; });
        writePicture(at / "mask.png", 10, 10, [](int x, int) { return x < 5 ? white : clear; });
        // The three variants differ only in size and colour, so a drawn pixel shows which file was
        // chosen.
        writePicture(at / "variant.png", 10, 10, [](int, int) { return red; });
        writePicture(at / "variant@2x.png", 20, 20, [](int, int) { return green; });
        writePicture(at / "variant@4x.png", 40, 40, [](int, int) { return blue; });
        writePicture(at / "only.png", 10, 10, [](int, int) { return red; });
    }

    // Replaces the stored canvas, so references from an earlier call no longer hold.
    OffscreenCanvas& canvas(int width = 576, int height = 1024) {
        offscreen = std::make_unique<OffscreenCanvas>(assets, *font, width, height, GetParam());
        // Catches a quiet change to the other renderer, which would leave the asked one untested.
        EXPECT_EQ(offscreen->rendererName() == "software", GetParam() == RendererKind::software);
        return *offscreen;
    }

    // The quad holds a bare pointer, so the texture is also kept in `textures`. Clearing that list
    // ends the use of quads made earlier, unless something else holds their textures.
    Quad picture(std::string_view file, Transform transform) {
        textures.push_back(offscreen->graphics().loadPicture(std::string("appDownload/") + std::string(file)));
        EXPECT_TRUE(textures.back()) << file;
        const Texture* texture = textures.back().get();
        return {.texture = texture,
                .source = {0, 0, texture->size().width, texture->size().height},
                .transform = transform};
    }

    struct Probe {
        int x, y;
        std::uint32_t colour;  ///< ARGB
    };
    /// Checks pixels of the frame drawn last.
    void expectPixels(std::initializer_list<Probe> probes) const {
        for (const Probe& probe : probes) {
            // Coordinates are pixels of the target, not content units; a test at another scale has
            // to convert them.
            const std::uint32_t found = offscreen->pixel(probe.x, probe.y);
            EXPECT_TRUE(near(found, probe.colour))
                << "at " << probe.x << ", " << probe.y << std::hex << ": " << found << " for " << probe.colour;
        }
    }

    TempFolder temp;
    FolderAssetFiles assets{temp.path(), temp.path()};
    // Members are destroyed in reverse order: textures go first, then the canvas and the font, and
    // SDL only after them. Moving this below the others would shut SDL down too early.
    std::unique_ptr<SdlSystem> sdl;
    std::unique_ptr<SystemFont> font;
    std::unique_ptr<OffscreenCanvas> offscreen;
    std::vector<std::shared_ptr<Texture>> textures;
};

// Gives test instances a readable suffix, by which one renderer can be picked with a filter.
inline std::string rendererName(const testing::TestParamInfo<RendererKind>& info) {
    return info.param == RendererKind::software ? "software" : "accelerated";
}

}  // namespace fivefold::test
