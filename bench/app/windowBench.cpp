// The whole game in a real window with the renderer it chooses, on the display that scripts/bench starts for it (one
// without a GPU: the software renderer): how soon the logo is drawn, the time between frames on the front page and the
// game's own share of the worst, the processor and the frame rate on the front page, and the processor while
// minimised.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/appOptions.h"
#include "app/game.h"
#include "app/startData.h"
#include "engine/stage/stage.h"
#include "platform/core/curlHttp.h"
#include "platform/core/diskFileStore.h"
#include "platform/core/folderAssetFiles.h"
#include "platform/core/openSslDigest.h"
#include "platform/core/zipUnzipper.h"
#include "platform/desktop/desktopDevice.h"
#include "platform/desktop/desktopWindow.h"
#include "platform/desktop/sdlAudio.h"
#include "platform/desktop/sdlSystem.h"
#include "support/folders.h"

namespace fivefold {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// Passes everything on to the game, and notes when the logo is first drawn and how far apart the frames come.
class TimedClient : public HostClient {
public:
    TimedClient(Stage& game, WallClock::time_point start) : game_(game), start_(start) {}

    void touch(const TouchInput& input) override { game_.touch(input); }
    void wheel(const WheelInput& input) override { game_.wheel(input); }
    void key(const KeyInput& input) override { game_.key(input); }
    void text(const TextInput& input) override { game_.text(input); }
    void system(SystemEvent event) override {
        if (event == SystemEvent::suspend) minimised = true;
        game_.system(event);
    }
    void frame(Millis elapsed) override {
        const auto now = WallClock::now();
        if (logoAt && !minimised) {
            const double gap = Seconds(now - lastFrame_).count() * 1000;
            if (gap > worstGap) {
                worstGap = gap;
                worstGapAt = Seconds(now - start_).count();
            }
        }
        lastFrame_ = now;
        ++frames;
        game_.frame(elapsed);
    }
    void draw(Canvas& canvas) override {
        game_.draw(canvas);
        const auto now = WallClock::now();
        // The game's own share of a frame: its logic and its drawing, without presenting and waiting.
        if (logoAt && !minimised && Seconds(now - lastFrame_).count() * 1000 > worstWork) {
            worstWork = Seconds(now - lastFrame_).count() * 1000;
            worstWorkAt = Seconds(now - start_).count();
        }
        if (logoAt) return;
        for (const auto& picture : game_.look().pictures) {
            if (picture.file.ends_with("begin/logo.png")) logoAt = Seconds(WallClock::now() - start_).count();
        }
    }
    bool running() const override { return game_.running(); }

    std::atomic<double> logoAt{0};  ///< Seconds from the start; 0 until drawn.
    std::atomic<bool> minimised{false};
    std::atomic<long> frames{0};
    double worstGap = 0;    ///< Between frames, in milliseconds, from the logo until minimised.
    double worstGapAt = 0;  ///< Seconds from the start.
    double worstWork = 0;   ///< The longest frame and draw of the game, in milliseconds, over the same time.
    double worstWorkAt = 0;

private:
    Stage& game_;
    WallClock::time_point start_;
    WallClock::time_point lastFrame_;
};

void pushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    SDL_PushEvent(&event);
}

// From nothing to the logo in a window (catalogue, bundled server, window, first frames); then the front page, timed
// over its last five of eight seconds; then minimised for five seconds, and closed.
void windowStartAndMinimised(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display; scripts/bench gives it one");
        return;
    }
    for (auto _ : state) {
        const auto start = WallClock::now();
        test::TempFolder folders;
        AppOptions options;
        options.documents = folders.path() / "documents";
        options.serverData = folders.path() / "server";
        options.data = test::sourceFolder() / "data";
        auto reading = loadStartData(options);
        DiskFileStore documents(options.documents);
        FolderAssetFiles assets(shippedFolder(), options.documents);
        SdlSystem sdl(true);
        SystemFont font;
        DesktopWindow window(assets, font, {});
        SdlAudio audio(assets);
        CurlHttp http(documents);
        ZipUnzipper unzipper(documents);
        DesktopDevice device(std::nullopt);
        OpenSslDigest digest;
        SystemClock clock;
        SeededRandom random(1);
        StartData data = reading.get();
        Game game({assets,
                   window.graphics(),
                   audio,
                   window.textEntry(),
                   {http, unzipper, documents, digest, random, clock, device}},
                  data.catalogue, std::move(data.fonts), std::move(data.animSets), data.connection.settings, 2);
        game.start();
        TimedClient client(game.stage(), start);
        double idleShare = 0;
        double frontShare = 0;
        double frontRate = 0;
        std::thread steps([&] {
            while (client.logoAt == 0 && WallClock::now() - start < std::chrono::seconds(10)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            std::this_thread::sleep_for(std::chrono::seconds(3));
            const double frontFrom = processorSeconds();
            const long framesFrom = client.frames;
            const auto frontAt = WallClock::now();
            std::this_thread::sleep_for(std::chrono::seconds(5));
            const double frontSeconds = Seconds(WallClock::now() - frontAt).count();
            frontShare = (processorSeconds() - frontFrom) / frontSeconds;
            frontRate = double(client.frames - framesFrom) / frontSeconds;
            pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const double before = processorSeconds();
            const auto from = WallClock::now();
            std::this_thread::sleep_for(std::chrono::seconds(5));
            idleShare = (processorSeconds() - before) / Seconds(WallClock::now() - from).count();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        const std::array<BackgroundWork*, 2> work{&http, &unzipper};
        window.run(client, work);
        steps.join();
        state.counters["logoMs"] = client.logoAt * 1000;
        state.counters["worstFrameGapMs"] = client.worstGap;
        state.counters["worstFrameGapAtS"] = client.worstGapAt;
        state.counters["worstGameFrameMs"] = client.worstWork;
        state.counters["worstGameFrameAtS"] = client.worstWorkAt;
        state.counters["frontPageCorePercent"] = frontShare * 100;
        state.counters["frontPageFramesPerS"] = frontRate;
        state.counters["minimisedCorePercent"] = idleShare * 100;
    }
}
BENCHMARK(windowStartAndMinimised)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace fivefold
