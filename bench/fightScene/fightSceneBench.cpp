// The stage battle's frames, drawn by the software renderer into memory: five cards against a stage's enemies,
// switching and casting whenever they can, with the built pictures (a stand-in of its size for any not built). Once
// at the content's size, and once at 1080 x 1920 with the "@2x" pictures of a build at that scale.
#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "gameFunction/player/newEntries.h"
#include "gameScene/fight/fightScene.h"
#include "platform/core/folderAssetFiles.h"
#include "platform/desktop/framePainter.h"
#include "platform/desktop/sdlGraphics.h"
#include "platform/desktop/sdlSystem.h"
#include "platform/desktop/systemFont.h"
#include "stageFixture.h"
#include "support/folders.h"
#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

constexpr Millis frameTime{1000.0 / 60};
constexpr int measuredFrames = 3600;  // A minute of fighting.

// The first match wins, so the order of the tests matters. A file under endpage/bg.png also
// contains /bg.png; it gets the full 576 x 1024 because that test comes before the one for 576 x
// 100 strips. Names that match nothing get 120 x 48.
Size standInSize(std::string_view file) {
    const auto under = [&](std::string_view folder) { return file.find(folder) != std::string_view::npos; };
    if (under("background/") || under("black.png") || under("bgblack") || under("endpage/bg.png") || under("whiteBg") ||
        under("stageClear/bg") || under("bgmask"))
        return {576, 1024};
    if (under("beginImage/begin")) return {576, 512};
    if (under("sprite/c")) return {500, 500};
    if (under("skillAnim/s")) return {288, 512};
    if (under("mycard/")) return {96, 120};
    if (under("face")) return {96, 96};
    if (under("story/people/")) return {300, 400};
    if (under("/bg.png") || under("frame")) return {576, 100};
    return {120, 48};
}

/// The built pictures of the English package where the asset build has made them, and for any other picture a
/// stand-in of its size written to a folder the first time, with a one-frame descriptor for each sheet. Reads are
/// counted.
class StandInFiles final : public AssetFiles {
public:
    StandInFiles(const std::filesystem::path& assets, const std::filesystem::path& folder)
        : folder_(folder),
          built_{assets / "download/eng", assets / "download/common"},
          shipped_(assets / "shipped"),
          files_(assets / "shipped", folder) {}

    bool exists(std::string_view file) const override {
        if (built(file) || shipped(file)) return true;
        return file.ends_with(".png") || file.ends_with(".json") ? file.find('@') == std::string_view::npos
                                                                 : files_.exists(file);
    }
    std::optional<std::string> read(std::string_view file) override {
        ++reads;
        if (const auto path = built(file)) {
            std::ifstream in(*path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }
        if (shipped(file)) return files_.read(file);
        const std::filesystem::path path = folder_ / file;
        if (!std::filesystem::exists(path)) write(file, path);
        return files_.read(file);
    }
    void reportMissing(std::string_view file) override { files_.reportMissing(file); }
    long reads = 0;
    long standIns = 0;

private:
    /// The pictures and sounds that ship with the game, as the build made them.
    bool shipped(std::string_view file) const {
        return !file.starts_with(downloadFolder) && std::filesystem::is_regular_file(shipped_ / file);
    }
    // Takes the download prefix off the name and tries the rest in each built folder. The first
    // regular file wins, so an English picture hides a common one of the same name. Names outside
    // the download folder are left to shipped().
    std::optional<std::filesystem::path> built(std::string_view file) const {
        if (!file.starts_with(downloadFolder)) return std::nullopt;
        for (const auto& folder : built_) {
            const auto path = folder / file.substr(downloadFolder.size());
            if (std::filesystem::is_regular_file(path)) return path;
        }
        return std::nullopt;
    }

    void write(std::string_view file, const std::filesystem::path& path) {
        ++standIns;
        std::filesystem::create_directories(path.parent_path());
        const bool descriptor = file.ends_with(".json");
        // The size is chosen by the picture's name even when the descriptor is asked for. For
        // x/face.json the five characters of the ending are cut and .png added, giving 96 x 96, so
        // the single frame covers exactly the picture written for x/face.png.
        const std::string picture =
            descriptor ? std::string(file.substr(0, file.size() - 5)) + ".png" : std::string(file);
        const Size size = standInSize(picture);
        const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
        if (descriptor) {
            std::ofstream(path) << writeSheetDescriptor({.frames = {{.name = "1", .width = width, .height = height}},
                                                         .contentWidth = width,
                                                         .contentHeight = height});
            return;
        }
        if (!file.ends_with(".png")) return;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, 0xc0406080);
        IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
    }

    std::filesystem::path folder_;
    std::array<std::filesystem::path, 2> built_;
    std::filesystem::path shipped_;
    FolderAssetFiles files_;
};

// The sets come from the source tree rather than from the assets folder, so both benchmarks below
// fight with the same animations.
FighterAnimSets animSets() {
    std::ifstream in(test::sourceFolder() / "data/gameAnimSet/fighterAnimSets.json");
    std::stringstream text;
    text << in.rdbuf();
    return FighterAnimSets::read(text.str(), "fighterAnimSets.json");
}

// Builds a whole battle on a software renderer, plays 600 frames to warm up, then times each frame
// of the benchmark loop. The two captures at the end differ in size and assets folder alone.
void busiestBattleFrames(benchmark::State& state, int width, int height, const std::filesystem::path& assets) {
    SdlSystem sdl(false);
    SystemFont font;
    test::TempFolder folder;
    StandInFiles files(assets, folder.path());
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        // This inner block ends before the renderer is destroyed, so the graphics, the stage and
        // the painter, which depend on it, are gone by then.
        SdlGraphics graphics(renderer, files, font, letterBox(width, height).scale);
        test::SilentAudio audio;
        test::FakeTextEntry textEntry;
        Stage stage(graphics, audio, textEntry);
        GameSounds sounds(audio);
        BitmapText bitmapText(stage.assets(), files);
        GameSet gameSet;
        Player player;
        player.language = Language::english;  // No story: the fight begins once the screen is built.
        player.playingStage = "m20";
        player.teaching = false;
        player.team["t1"] = {1, 2, 3, 4, 5};
        for (const char* card : {"c1", "c12", "c23", "c34", "c45"})
            newCards(player, card, test::shippedCatalogue(), gameSet);
        const FighterAnimSets sets = animSets();
        // Fixed seeds give the same random sequences on each run. With two generators, numbers
        // drawn from one do not shift the sequence of the other.
        SeededRandom random(11), cosmetic(12);
        VirtualClock clock{UnixTime{}};
        // Watches the scene without owning it. It stays null until the factory below has run,
        // which is why later uses test it first.
        FightScene* fight = nullptr;
        stage.scenes().add("fight", [&] {
            auto scene = std::make_unique<FightScene>(FightSceneServices{.player = player,
                                                                         .catalogue = test::shippedCatalogue(),
                                                                         .gameSet = gameSet,
                                                                         .animSets = sets,
                                                                         .files = files,
                                                                         .random = random,
                                                                         .cosmetic = cosmetic,
                                                                         .clock = clock,
                                                                         .sounds = sounds,
                                                                         .bitmapText = bitmapText,
                                                                         .savePlayer = [] {},
                                                                         .backToMenu = [](bool) {}});
            // The plain pointer is taken before the unique_ptr is returned, when ownership passes
            // to the caller of the factory.
            fight = scene.get();
            return scene;
        });
        stage.scenes().gotoScene("fight", Millis(0));
        FramePainter painter(renderer);
        int frame = 0;
        double drawing = 0;
        // Plays one frame: the stage moves on, the player acts, then the picture is drawn. The
        // clock for the drawing total starts after stage.frame(), so that total holds the taps and
        // the painting but not the update.
        const auto step = [&] {
            stage.frame(frameTime);
            const auto drawn = std::chrono::steady_clock::now();
            if (fight && fight->built()) {
                Battle& battle = fight->battle();
                const int current = battle.side(Side::mine).current;
                if (battle.canTap(current)) battle.tap(current);
                // Every 180 frames, three seconds of play, the next of the five cards is tapped,
                // with the remainder wrapping from 4 back to 0. The frame count runs on from the
                // warm-up, so the measured frames 600 to 4199 see this first at 720 and last at
                // 4140, 20 times in all.
                if (frame % 180 == 0) battle.tap((current + 1) % 5);
            }
            painter.paint(width, height, [&](Canvas& canvas) { stage.draw(canvas); });
            drawing += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawn).count();
            ++frame;
        };
        // Ten seconds of play before measuring, so that loading and the building of the screen
        // fall outside the figures.
        for (int warm = 0; warm < 600; ++warm) {
            step();
            // Done at a single warm-up frame, so the factor is applied once. The inner assignment
            // runs first: a fighter with 30 of 100 points gets a maximum of 4000 and then a full
            // 4000 points.
            if (warm == 60 && fight && fight->built()) {
                // Long enough to keep fighting through the measured minute.
                for (const Side side : {Side::mine, Side::theirs})
                    for (Fighter& fighter : fight->battle().side(side).fighters) fighter.hp = fighter.maxHp *= 40;
            }
        }
        // Reads made during set-up and warm-up are subtracted at the end, so fileReads shows what
        // the measured frames still load. The drawing total restarts for the same reason.
        const long readsBefore = files.reads;
        drawing = 0;
        std::vector<double> times;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            step();
            // The duration is worked out before push_back runs, so growth of the vector is not
            // part of any sample.
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(times);
        // The times are sorted upwards. With 3600 of them the index is 3600 * 99 / 100 = 3564,
        // which leaves 35 slower frames above it. The vector must not be empty here; the fixed
        // iteration count sees to that.
        state.counters["p99_ms"] = times[times.size() * 99 / 100];
        state.counters["max_ms"] = times.back();
        state.counters["draw_ms"] = drawing / static_cast<double>(times.size());
        state.counters["fileReads"] = static_cast<double>(files.reads - readsBefore);
        state.counters["standIns"] = static_cast<double>(files.standIns);
        // Shows 1 when the battle was still going at the last frame. A 0 tells the reader that
        // some of the measured frames may not have been fighting.
        state.counters["inFight"] = fight && fight->battle().inFight() && !fight->battle().finished() ? 1 : 0;
    }
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// With a fixed count the library does not search for one by calling the function again and again,
// which would repeat the set-up and warm-up. It also makes both captures play equally long.
BENCHMARK_CAPTURE(busiestBattleFrames, content, 576, 1024, test::assetFolder())
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMillisecond);
// Both sides grow by the same factor, 1080 / 576 = 1920 / 1024 = 1.875, so the shape stays the
// same while there are about 3.5 times as many pixels to fill.
BENCHMARK_CAPTURE(busiestBattleFrames, tallPhone, 1080, 1920, std::filesystem::path(SHARPER_ASSET_FOLDER))
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fivefold
