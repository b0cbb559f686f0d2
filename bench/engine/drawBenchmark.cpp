// The cost of one frame of the display tree against the least a renderer must do: hand the same quads over.
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/display/assets.h"
#include "engine/display/drawWalk.h"
#include "engine/display/group.h"
#include "engine/display/tween.h"

// Counting allocations replaces the global operator new; GCC then takes every standard delete for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// The replaced operator new can be called from several threads, so the count is atomic. Relaxed
// order is enough, because nothing but the number itself is read from it.
std::atomic<long> allocations{0};

}  // namespace

// The standard array form calls this one, so plain new[] is counted too. malloc may answer a
// request for zero bytes with null, which would look like exhausted memory, so one byte is asked
// for instead.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// The memory comes from malloc above and has to go back through free. The sized form below does
// the same, since the compiler may call either.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace fivefold {
namespace {

class SolidTexture final : public Texture {
public:
    explicit SolidTexture(Size size) : size_(size) {}
    Size size() const override { return size_; }
    double opacityAt(Point) const override { return 1; }

private:
    Size size_;
};

class BenchGraphics final : public Graphics {
public:
    // The hero sheet of 1000 x 500 holds two 500 x 500 cells side by side, the frames 0 and 1 that
    // Battle plays. Names not listed, such as icon.png, get 40 x 40.
    std::shared_ptr<Texture> loadPicture(std::string_view file) override {
        if (file == "background.png") return std::make_shared<SolidTexture>(Size{576, 1024});
        if (file == "hero.png") return std::make_shared<SolidTexture>(Size{1000, 500});
        return std::make_shared<SolidTexture>(Size{40, 40});
    }
    std::shared_ptr<Texture> renderText(std::string_view, const TextStyle&) override {
        return std::make_shared<SolidTexture>(Size{10, 20});
    }
    double contentScale() const override { return 1; }
};

/// Receives quads and keeps a checksum, as a renderer's batch would take them.
class SinkCanvas final : public Canvas {
public:
    Rect visibleArea() const override { return {0, 0, 576, 1024}; }
    // Reading two fields of the quad, together with DoNotOptimize on the sum after the loop, keeps
    // the compiler from dropping the work that produced it.
    void draw(const Quad& quad) override { checksum += quad.transform.tx + quad.color.alpha; }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void pushMask(const Quad&) override {}
    void popMask() override {}
    double checksum = 0;
};

/// A battle-sized frame: a background, two 500 x 500 sprites, 200 small pictures in nested groups, 50 of them
/// tweening.
struct Battle {
    Battle() {
        root.add(assets.picture("background.png"))->anchor = {0, 0};
        const auto sheet = assets.sheet("hero.png", Sheet::grid({500, 500}, 2, 2));
        for (int i = 0; i < 2; ++i) {
            auto hero = root.add(assets.sprite(sheet, {{.name = "idle", .frames = {0, 1}, .time = 400ms}}));
            hero->setPosition({150.0 + 276 * i, 500});
            hero->play();
        }
        for (int panel = 0; panel < 10; ++panel) {
            auto outer = root.add(make<Group>());
            outer->setPosition({20.0 + 50 * panel, 100});
            for (int row = 0; row < 4; ++row) {
                auto inner = outer->add(make<Group>());
                inner->y = 40.0 * row;
                for (int item = 0; item < 5; ++item) {
                    auto icon = inner->add(assets.picture("icon.png"));
                    icon->setPosition({0, 8.0 * item});
                    // The expression numbers the icons 0 to 199 in the order they are added, so
                    // each fourth one moves: 200 / 4 = 50 tweens.
                    if ((panel * 20 + row * 5 + item) % 4 == 0) {
                        // The tween lasts 1000 seconds, which at 60 frames a second is 60,000
                        // calls of frame().
                        tweens.to(scope, icon, {.x = 30, .alpha = 0.5}, {.time = 1000000ms});
                    }
                }
            }
        }
    }

    // The scheduler moves first: the tweens are built on it and their advance() takes no time step
    // of its own.
    void frame() {
        scheduler.advance(Millis(1000.0 / 60));
        tweens.advance();
        animator.advance(Millis(1000.0 / 60));
    }

    // Members are built in this order and destroyed in reverse. The assets need the graphics and
    // the animator, the tweens need the scheduler, and the tree in root goes before all of them.
    BenchGraphics graphics;
    Animator animator;
    Assets assets{graphics, animator};
    Scheduler scheduler;
    Tweens tweens{scheduler};
    Scope scope;
    Group root;
};

void engineFrame(benchmark::State& state) {
    Battle battle;
    SinkCanvas canvas;
    // One frame runs outside the loop, so work done just the first time is left out of the
    // measurement.
    battle.frame();
    long before = 0;
    for (auto _ : state) {
        before = allocations.load();
        battle.frame();
        DrawWalk walk(canvas, battle.graphics);
        walk.drawRoot(battle.root);
        // The counter is overwritten on each pass, so it reports the allocations of the last
        // frame, neither a sum nor a mean. They include those of building the walk.
        state.counters["allocations"] = static_cast<double>(allocations.load() - before);
    }
    benchmark::DoNotOptimize(canvas.checksum);
}
BENCHMARK(engineFrame);

/// The draw walk alone.
void engineDraw(benchmark::State& state) {
    Battle battle;
    SinkCanvas canvas;
    battle.frame();
    // The battle is not advanced here, so the same tree is drawn on each pass. The gap to
    // engineFrame is roughly the cost of moving the scheduler, tweens and animator.
    for (auto _ : state) {
        DrawWalk walk(canvas, battle.graphics);
        walk.drawRoot(battle.root);
    }
    benchmark::DoNotOptimize(canvas.checksum);
}
BENCHMARK(engineDraw);

/// The floor: the same quads, already placed, handed to the canvas one by one.
void bareQuads(benchmark::State& state) {
    Battle battle;
    // Keeps the quads of a single untimed walk and drops clips and masks, so the loop below has no
    // tree left to visit.
    class Recorder final : public Canvas {
    public:
        Rect visibleArea() const override { return {0, 0, 576, 1024}; }
        void draw(const Quad& quad) override { quads.push_back(quad); }
        void pushClip(const Rect&) override {}
        void popClip() override {}
        void pushMask(const Quad&) override {}
        void popMask() override {}
        std::vector<Quad> quads;
    } recorder;
    DrawWalk walk(recorder, battle.graphics);
    walk.drawRoot(battle.root);
    SinkCanvas canvas;
    for (auto _ : state) {
        for (Quad& quad : recorder.quads) {
            quad.transform.tx += 0.001;  // As many moving quads need new places.
            canvas.draw(quad);
        }
    }
    benchmark::DoNotOptimize(canvas.checksum);
}
BENCHMARK(bareQuads);

}  // namespace
}  // namespace fivefold
