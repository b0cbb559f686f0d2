// The box page with the 100 cards of the prepared record tests/playtest/records/fullCollection.json, drawn with the
// built pictures by the software renderer: opening the card box, sorting it and scrolling its grid by a finger, each a
// frame of its own. The counter `worstFrameMs` is the slowest frame of an iteration; it should stay under 33. Run
// after the asset build (scripts/bench makes it first).
#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/display/drawWalk.h"
#include "engine/stage/stage.h"
#include "gameFunction/player/cardStats.h"
#include "gameFunction/player/newEntries.h"
#include "gameScene/menu/collection/boxPage.h"
#include "platform/core/folderAssetFiles.h"
#include "platform/desktop/framePainter.h"
#include "platform/desktop/sdlGraphics.h"
#include "platform/desktop/sdlSystem.h"
#include "support/folders.h"
#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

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

/// The English package's pictures as the asset build left them, and the shipped files.
class BuiltFiles final : public AssetFiles {
public:
    bool exists(std::string_view file) const override { return path(file).has_value() || shipped_.exists(file); }
    std::optional<std::string> read(std::string_view file) override {
        const auto found = path(file);
        if (!found) return shipped_.read(file);
        std::ifstream in(*found, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void reportMissing(std::string_view file) override { shipped_.reportMissing(file); }

private:
    std::optional<std::filesystem::path> path(std::string_view file) const {
        if (!file.starts_with(downloadFolder)) return std::nullopt;
        for (const char* package : {"download/eng", "download/common"}) {
            auto path = test::assetFolder() / package / file.substr(downloadFolder.size());
            if (std::filesystem::is_regular_file(path)) return path;
        }
        return std::nullopt;
    }

    FolderAssetFiles shipped_{test::assetFolder() / "shipped", test::assetFolder() / "shipped"};
};

/// The cards of the prepared record at their levels.
Player preparedBox(const Catalogue& catalogue, const GameSet& gameSet) {
    std::ifstream file(test::sourceFolder() / "tests/playtest/records/fullCollection.json");
    const auto record = nlohmann::json::parse(file);
    Player player;
    for (const auto& card : record.at("give").at("cards")) {
        if (!newCards(player, card.at(0).get<std::string>(), catalogue, gameSet)) continue;
        player.myCards.back().lv = card.at(1).get<int>();
        cardConstitution(player.myCards.back(), catalogue, gameSet);
    }
    player.cardBox = static_cast<int>(player.myCards.size());
    return player;
}

void openSortAndScrollABox(benchmark::State& state) {
    SdlSystem sdl(false);
    SystemFont font;
    BuiltFiles files;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 576, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        SdlGraphics graphics(renderer, files, font, 1);
        NoAudio audio;
        NoTextEntry textEntry;
        FramePainter painter(renderer);
        const Catalogue& catalogue = test::shippedCatalogue();
        const GameSet gameSet = initGameSet();
        const Player prepared = preparedBox(catalogue, gameSet);
        double worst = 0;
        double worstOpening = 0;  // Opening and sorting, which draw every tile in view anew.
        for (auto _ : state) {
            Stage stage(graphics, audio, textEntry);
            Player player = prepared;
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
            worstOpening = std::max(worstOpening, worst);
            frame([&] { stage.touch({TouchPhase::began, {250, 800}, 0}); });
            for (int i = 1; i <= scrollFrames; ++i)
                frame([&] { stage.touch({TouchPhase::moved, {250, 800.0 - 12 * i}, 0}); });
            frame([&] { stage.touch({TouchPhase::ended, {250, 800.0 - 12 * scrollFrames}, 0}); });
            box.reset();
        }
        state.counters["worstFrameMs"] = worst;
        state.counters["worstOpeningMs"] = worstOpening;
        state.counters["cards"] = static_cast<double>(prepared.myCards.size());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

BENCHMARK(openSortAndScrollABox)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fivefold
