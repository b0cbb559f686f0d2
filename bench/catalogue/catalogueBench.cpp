#include <benchmark/benchmark.h>

#include "gameDataSet/catalogueLoader.h"
#include "support/folders.h"

namespace fivefold {
namespace {

const std::filesystem::path dataFolder = test::sourceFolder() / "data" / "gameDataSet";

/// Once at start-up, before the first page shows.
void loadTheShippedCatalogue(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(loadCatalogue(dataFolder));
}
BENCHMARK(loadTheShippedCatalogue)->Unit(benchmark::kMillisecond);

/// What building a view or a team costs per record.
void lookUpACard(benchmark::State& state) {
    const auto catalogue = loadCatalogue(dataFolder);
    for (auto _ : state) benchmark::DoNotOptimize(catalogue.getCharAttr("c61", Language::simplified));
}
BENCHMARK(lookUpACard);

}  // namespace
}  // namespace fivefold
