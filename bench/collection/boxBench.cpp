// The box page with 100 cards, drawn by the software renderer: opening the card box, sorting it and scrolling its
// grid by a finger, each a frame of its own. The counter `worstFrameMs` is the slowest frame of an iteration; it should
// stay under 33.
#include <algorithm>
#include <chrono>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "engine/display/drawWalk.h"
#include "engine/stage/stage.h"
#include "gameScene/menu/collection/boxPage.h"
#include "platform/core/folderAssetFiles.h"
#include "platform/desktop/framePainter.h"
#include "platform/desktop/sdlGraphics.h"
#include "platform/desktop/sdlSystem.h"
#include "support/folders.h"

namespace fivefold {
namespace {

constexpr int cardCount = 100;
constexpr int scrollFrames = 90;
constexpr Millis frameTime{1000.0 / 60};

class NoAudio final : public Audio {
public:
    std::shared_ptr<Sound> load(std::string_view) override { return nullptr; }
    std::optional<Channel> play(const std::shared_ptr<Sound>&, int) override { return std::nullopt; }
    void stop(Channel) override {}
    void stopAll() override {}
    void pauseAll() override {}
    void resumeAll() override {}
};

class NoTextEntry final : public TextEntry {
public:
    void start(const Rect&) override {}
    void stop() override {}
    std::optional<std::string> clipboard() const override { return std::nullopt; }
};

void writePicture(const std::filesystem::path& file, int width, int height, std::uint32_t colour) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, colour);
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
}

Player boxOfCards() {
    Player player;
    for (int i = 1; i <= cardCount; ++i) {
        OwnedCard card;
        card.posId = i;
        card.id = "c" + std::to_string(i % 40 + 1);
        card.no = i % 40 + 1;
        card.name = "Card " + std::to_string(i);
        card.lv = i % 30 + 1;
        card.hp = 1000 + i * 7 % 300;
        player.myCards.push_back(card);
    }
    player.cardBox = cardCount;
    return player;
}

void openSortAndScrollABox(benchmark::State& state) {
    SdlSystem sdl(false);
    SystemFont font;
    test::TempFolder folder;
    const auto at = folder.path() / "appDownload/boxmenu";  // Where the game reads downloaded pictures.
    writePicture(at / "tile.png", 120, 120, 0xff404880);
    writePicture(at / "mark.png", 34, 34, 0xffc04040);
    for (const std::string button : {"tabcards", "tabcsp", "tabstuff", "back", "sort", "done"}) {
        const bool large = button.starts_with("tab");
        for (const std::string form : {"", "p"})
            writePicture(at / (button + form + ".png"), large ? 300 : 150, large ? 110 : 60, 0xff303870);
    }
    FolderAssetFiles files{folder.path(), folder.path()};
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 576, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        SdlGraphics graphics(renderer, files, font, 1);
        NoAudio audio;
        NoTextEntry textEntry;
        FramePainter painter(renderer);
        const Catalogue catalogue{CatalogueTables{}};
        const GameSet gameSet = initGameSet();
        double worst = 0;
        for (auto _ : state) {
            Stage stage(graphics, audio, textEntry);
            Player player = boxOfCards();
            const auto frame = [&](auto&& work) {
                const auto start = std::chrono::steady_clock::now();
                work();
                stage.frame(frameTime);
                painter.paint(576, 1024, [&](Canvas& canvas) { stage.draw(canvas); });
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                worst = std::max(worst, ms);
            };
            // The page is built with the menu; opening the card box is a tap on its button.
            std::optional<BoxPage> box;
            box.emplace(BoxServices{.stage = stage,
                                    .player = player,
                                    .catalogue = catalogue,
                                    .gameSet = gameSet,
                                    .now = [] { return UnixTime{}; }},
                        stage.front(), stage.front());
            frame([&] { box->showTab(BoxPage::Tab::cards); });
            frame([&] { box->sortBy(6); });  // By level.
            frame([&] { stage.touch({TouchPhase::began, {250, 800}, 0}); });
            for (int i = 1; i <= scrollFrames; ++i)
                frame([&] { stage.touch({TouchPhase::moved, {250, 800.0 - 12 * i}, 0}); });
            frame([&] { stage.touch({TouchPhase::ended, {250, 800.0 - 12 * scrollFrames}, 0}); });
            box.reset();
        }
        state.counters["worstFrameMs"] = worst;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

BENCHMARK(openSortAndScrollABox)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fivefold
