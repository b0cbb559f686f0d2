// One scene drawn by the software renderer into memory, through the engine's display tree and through bare SDL
// calls: a background, two 500 x 500 sprites, 200 small pictures in nested groups, 50 of them moving.
#include <cmath>
#include <memory>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "engine/display/assets.h"
#include "engine/display/drawWalk.h"
#include "engine/display/group.h"
#include "engine/display/tween.h"
#include "platform/core/folderAssetFiles.h"
#include "platform/desktop/framePainter.h"
#include "platform/desktop/sdlGraphics.h"
#include "platform/desktop/sdlSystem.h"
#include "support/folders.h"

namespace fivefold {
namespace {

// Must divide evenly by `movingCount` and by twice `groupCount`: the scene takes every fourth
// picture (200 / 50) as a moving one and puts ten (200 / 10 / 2) in each inner group.
constexpr int smallCount = 200;
constexpr int movingCount = 50;
constexpr int groupCount = 10;  ///< Each holds two groups of ten pictures.
constexpr double frameMs = 1000.0 / 60;
constexpr double travel = 120;     ///< Content units that a moving picture goes back and forth.
constexpr double travelMs = 2000;  ///< One way.

void writePicture(const std::filesystem::path& file, int width, int height, std::uint32_t colour) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes and may exceed four times the width, so the row is found by bytes
        // before the cast to pixels.
        auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        // A soft round edge, so that blending has real work.
        for (int x = 0; x < width; ++x) {
            // Measured from the pixel's centre as a share of the size, -0.5 to 0.5, so a picture
            // that is not square gets an ellipse.
            const double dx = (x + 0.5) / width - 0.5;
            const double dy = (y + 0.5) / height - 0.5;
            // Opaque up to 0.45 from the centre, then fading to clear at 0.5: a distance of 0.475
            // gives 0.5. The corners, at about 0.7, clamp to 0.
            const double edge = std::clamp((0.5 - std::sqrt(dx * dx + dy * dy)) * 20, 0.0, 1.0);
            // The alpha byte of `colour` is dropped and the edge takes its place: 0.5 becomes 127
            // in the top eight bits.
            line[x] = (colour & 0x00ffffff) | static_cast<std::uint32_t>(edge * 255) << 24;
        }
    }
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
}

// The centre of a small picture in a grid of 20 columns: index 0 is at (20, 300) and index 199,
// column 19 of row 9, at (514, 840).
Point smallPlace(int index) {
    const int column = index % 20;
    const int row = index / 20;
    return {20.0 + column * 26, 300.0 + row * 60};
}

/// Where a moving picture is after `frames` frames: back and forth, linearly.
double offsetAt(long frames) {
    // The phase runs from 0 to 2 over a round trip of 4000 ms, and its second half is mirrored.
    // Frame 60, at 1000 ms, has phase 0.5 and offset 60; frame 180, at 3000 ms, has phase 1.5 and
    // is at 60 again on its way back.
    const double phase = std::fmod(frames * frameMs, 2 * travelMs) / travelMs;
    return travel * (phase < 1 ? phase : 2 - phase);
}

/// The files, the renderer and its target, shared by both ways of drawing.
struct Bench {
    // The member initialisers have already made `target` when this body runs; the renderer draws
    // into it, and the graphics in turn need the renderer. The pictures go under the folder that
    // `assets` reads from.
    Bench() : sdl(false) {
        const auto at = folder.path() / "appDownload";
        writePicture(at / "background.png", 576, 1024, 0xff203060);
        writePicture(at / "hero.png", 1000, 500, 0xffc08040);
        writePicture(at / "coin.png", 24, 24, 0xffe0c020);
        renderer = SDL_CreateSoftwareRenderer(target);
        graphics = std::make_unique<SdlGraphics>(renderer, assets, font, 1);
    }
    // Taken down in reverse order of making: the graphics use the renderer, and the renderer draws
    // into the surface.
    ~Bench() {
        graphics.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    SdlSystem sdl;
    SystemFont font;
    test::TempFolder folder;
    FolderAssetFiles assets{folder.path(), folder.path()};
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 576, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlGraphics> graphics;
};

// Builds the tree once, outside the timed loop. An iteration then advances the clocks by one frame
// and paints the whole tree, so the figure holds animation and tree walk as well as the drawing
// itself.
void engineScene(benchmark::State& state) {
    Bench bench;
    Scheduler scheduler;
    Tweens tweens(scheduler);
    Animator animator;
    Scope scope;
    Assets assets(*bench.graphics, animator);
    Group root;
    auto background = root.add(assets.picture("appDownload/background.png"));
    background->anchor = {0, 0};
    // The 1000 x 500 picture is cut into a left and a right half, the two frames that the sprites
    // alternate between.
    const Sheet frames{.contentSize = {1000, 500},
                       .frames = {{"1", {0, 0, 500, 500}, {}, {500, 500}}, {"2", {500, 0, 500, 500}, {}, {500, 500}}}};
    const auto sheet = assets.sheet("appDownload/hero.png", frames);
    for (int i = 0; i < 2; ++i) {
        auto sprite = root.add(assets.sprite(sheet, {{.name = "stand", .frames = {0, 1}, .time = 400ms}}));
        sprite->setPosition({288.0, 250.0 + 500 * i});
        sprite->setSequence("stand");
        sprite->play();
    }
    int index = 0;
    for (int g = 0; g < groupCount; ++g) {
        auto outer = root.add(make<Group>());
        for (int h = 0; h < 2; ++h) {
            auto inner = outer->add(make<Group>());
            // `index` runs on through all the groups, so the coins fill the same grid as in the
            // bare scene.
            for (int k = 0; k < smallCount / groupCount / 2; ++k, ++index) {
                auto coin = inner->add(assets.picture("appDownload/coin.png"));
                coin->setPosition(smallPlace(index));
                if (index % (smallCount / movingCount) != 0) continue;
                // Back and forth for ever, one tween each way.
                auto there = std::make_shared<std::function<void(bool)>>();
                *there = [&, coin = Handle<DisplayObject>(coin), start = coin->x, there](bool out) {
                    // `start` is the x from before any tween, so both ends stay fixed and the coin
                    // cannot drift. Each finished tween starts the opposite one: out to `start +
                    // travel`, then back to `start`.
                    tweens.to(scope, coin, {.x = out ? start + travel : start},
                              {.time = Millis(travelMs), .onComplete = [there, out] { (*there)(!out); }});
                };
                (*there)(true);
            }
        }
    }
    FramePainter painter(bench.renderer);
    for (auto _ : state) {
        // Time moves by a fixed 16.7 ms an iteration however long the drawing takes, so the
        // animation does not depend on the machine's speed. It moves before painting, so the
        // picture shows the new state.
        scheduler.advance(Millis(frameMs));
        tweens.advance();
        animator.advance(Millis(frameMs));
        painter.paint(576, 1024, [&](Canvas& canvas) {
            DrawWalk walk(canvas, *bench.graphics);
            walk.drawRoot(root);
        });
    }
    // Cancels the scope that the tweens were started with while the tree and `tweens` still exist.
    scope.cancel();
}

// The baseline for the engine's scene: the same pictures, places and movement, worked out directly
// from the frame number, with no tree, tweens or groups.
void bareSdlScene(benchmark::State& state) {
    Bench bench;
    SDL_Renderer* renderer = bench.renderer;
    const auto load = [&](const char* file) {
        SDL_Surface* surface = IMG_Load((bench.folder.path() / "appDownload" / file).c_str());
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // The texture has its own copy of the pixels, so the surface can go at once.
        SDL_FreeSurface(surface);
        return texture;
    };
    SDL_Texture* background = load("background.png");
    SDL_Texture* hero = load("hero.png");
    SDL_Texture* coin = load("coin.png");
    long frame = 0;
    for (auto _ : state) {
        ++frame;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopyF(renderer, background, nullptr, nullptr);
        // The half changes every 200 ms: frame 13, at 217 ms, shows the right one and frame 25, at
        // 417 ms, the left one again.
        const int shown = static_cast<int>(frame * frameMs / 200) % 2;
        for (int i = 0; i < 2; ++i) {
            const SDL_Rect source{500 * shown, 0, 500, 500};
            // These are top left corners: 38 is the engine sprite's centre, 288, less half of 500.
            // The coins below subtract 12 for the same reason.
            const SDL_FRect place{38, 500.0f * i, 500, 500};
            SDL_RenderCopyF(renderer, hero, &source, &place);
        }
        for (int index = 0; index < smallCount; ++index) {
            Point at = smallPlace(index);
            if (index % (smallCount / movingCount) == 0) at.x += offsetAt(frame);
            const SDL_FRect place{static_cast<float>(at.x - 12), static_cast<float>(at.y - 12), 24, 24};
            SDL_RenderCopyF(renderer, coin, nullptr, &place);
        }
    }
    // Textures belong to the renderer, so they have to go before `bench` destroys it on return.
    SDL_DestroyTexture(coin);
    SDL_DestroyTexture(hero);
    SDL_DestroyTexture(background);
}

BENCHMARK(engineScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(bareSdlScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fivefold
