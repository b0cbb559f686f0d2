#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "support/folders.h"

namespace fivefold {
namespace {

namespace fs = std::filesystem;

/// The whole asset build as the ordinary build runs it, on 8 threads, into `out`.
void buildAssets(const fs::path& out, benchmark::State& state) {
    const std::string command =
        (test::programFolder() / "fivefold-assets").string() + " --art " + (test::sourceFolder() / "art").string() +
        " --data " + (test::sourceFolder() / "data").string() + " --out " + out.string() + " --jobs 8 > /dev/null";
    if (std::system(command.c_str()) != 0) state.SkipWithError("the asset build failed");
}

void countPackages(const fs::path& out, benchmark::State& state) {
    for (int language = 1; language <= 3; ++language) {
        const fs::path archive = out / "packages" / ("assets-" + std::to_string(language) + ".zip");
        state.counters["MB-" + std::to_string(language)] =
            fs::exists(archive) ? double(fs::file_size(archive)) / 1e6 : 0.0;
    }
}

/// All three packages from nothing: at most 90 s on 8 cores, each package at most 100 MB.
void allPackagesFromNothing(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        test::TempFolder out;
        state.ResumeTiming();
        buildAssets(out.path(), state);
        state.PauseTiming();
        countPackages(out.path(), state);
        state.ResumeTiming();
    }
}
BENCHMARK(allPackagesFromNothing)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

/// A build with nothing changed: at most 2 s.
void nothingChanged(benchmark::State& state) {
    test::TempFolder out;
    buildAssets(out.path(), state);
    for (auto _ : state) buildAssets(out.path(), state);
}
BENCHMARK(nothingChanged)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace fivefold
