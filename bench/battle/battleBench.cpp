/*
 * Plays made-up battles to their end or to twenty minutes of battle time and measures what the
 * core costs, with nothing drawn. Each iteration builds a `Sample` from the next seed of a fixed
 * sequence, so one run covers different battles and the next run gets the same seeds. One
 * benchmark hands the whole battle to `test::play`; the other steps it itself, to time each frame
 * alone.
 */
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "gameFunction/fight/sampleBattles.h"

namespace fivefold {
namespace {

using test::Mode;

constexpr Millis limit = 20min;
constexpr double framesPerSecond = 60;

/// A made-up battle of a seed, with its taps.
struct Sample {
    Sample(Mode mode, std::uint64_t seed) : maker(seed), random(seed), battle(maker.battle(mode, random)) {}
    // Members are initialised in this order, and `battle` is made from the other two, so it has to
    // stay last.
    test::SampleMaker maker;
    SeededRandom random;
    std::unique_ptr<Battle> battle;
};

/// Whole seeded battles at 60 frames a second: how many times faster than real time the core runs them.
void wholeBattles(benchmark::State& state) {
    const auto mode = static_cast<Mode>(state.range(0));
    double battleSeconds = 0;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        Sample sample(mode, ++seed);
        auto& battle = sample.battle;
        test::play(*battle, sample.maker.taps(limit), framesPerSecond, limit);
        battleSeconds += battle->now().count() / 1000;
        benchmark::DoNotOptimize(battle->result());
    }
    // The rate divides the summed battle seconds by the measured time: 600 s of battle in 2 s
    // gives 300.
    state.counters["timesRealTime"] = benchmark::Counter(battleSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(wholeBattles)
    ->Arg(int(Mode::stage))
    ->Arg(int(Mode::raid))
    ->Arg(int(Mode::pvp))
    ->Unit(benchmark::kMillisecond);

/// The slowest single frame over many battles, events taken as the views would.
void busiestFrame(benchmark::State& state) {
    const auto mode = static_cast<Mode>(state.range(0));
    double slowest = 0;
    std::uint64_t seed = 1000;
    for (auto _ : state) {
        Sample sample(mode, ++seed);
        auto& battle = sample.battle;
        const auto taps = sample.maker.taps(limit);
        std::size_t next = 0;
        battle->start();
        while (!battle->finished() && battle->now() < limit) {
            const auto begin = std::chrono::steady_clock::now();
            battle->advance(Millis(1000 / framesPerSecond));
            // `next` carries over between frames, so a tap is given once, after the first step
            // that reaches its time: one at 20 ms follows the second step, at 33.3 ms. This relies
            // on taps sorted by time.
            for (; next < taps.size() && taps[next].first <= battle->now(); ++next) battle->tap(taps[next].second);
            benchmark::DoNotOptimize(battle->takeEvents());
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
            slowest = std::max(slowest, spent.count());
        }
    }
    state.counters["busiestFrameMs"] = slowest;
}
BENCHMARK(busiestFrame)->Arg(int(Mode::stage))->Arg(int(Mode::pvp))->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fivefold
