/*
 * Times turning a large player record into its saved text and back. Both benchmarks use the same
 * filled record, made before the timed loop. One saves it through `SavedFiles` into a store in
 * memory, so no disk speed enters the figure; the other parses text that was encoded once
 * beforehand.
 */
#include <benchmark/benchmark.h>

#include "gameFunction/datahandle/savedFiles.h"
#include "gameFunction/player/playerJson.h"
#include "support/memoryFileStore.h"

namespace fivefold {
namespace {

/// A record whose three boxes are full, with the texts and figures of real entries.
Player fullPlayer() {
    Player player;
    player.id = "a1b2c3d4e5";
    player.pwd = "0123456789abcdef";
    // The times are optional and need a value before the loop below pushes into them through `->`.
    player.clearStageTime.emplace();
    for (int i = 1; i <= 100; ++i) {
        OwnedCard card;
        card.posId = i;
        card.no = i;
        card.id = "c" + std::to_string(i);
        card.inGameVIT = 2000 * 1.04;
        card.aspd = 1.39;
        card.passiveSkill = "PS" + std::to_string(i % 40);
        card.activeSkill = "AS" + std::to_string(i % 40);
        card.hp = 12840 + i;
        card.expValue = 1234.5;
        card.csp = "csp4";
        player.myCards.push_back(card);

        OwnedItem item;
        item.posId = i;
        // Kinds repeat while `posId` stays unique: the remainder plus one runs from 1 to 30, so
        // entry 29 is mat30 and entry 30 is mat1.
        item.no = "mat" + std::to_string(i % 30 + 1);
        item.id = i % 30 + 1;
        player.myStuff.push_back(item);

        OwnedPossession possession;
        possession.posId = i;
        possession.no = "csp" + std::to_string(i % 6 + 1);
        possession.icon = "sitem3";
        possession.composite = "-1";
        player.myCsp.push_back(possession);

        player.clearStage.push_back("m" + std::to_string(i));
        player.clearStageTime->push_back({player.clearStage.back(), "01:23"});
    }
    return player;
}

void encodeAndWriteTheRecord(benchmark::State& state) {
    const auto player = fullPlayer();
    test::MemoryFileStore store;
    SavedFiles files(store);
    for (auto _ : state) benchmark::DoNotOptimize(files.savePlayer(player));
    // Read after the loop, because the saves in it put the file into the store; `at` throws if it
    // is not there.
    state.counters["bytes"] = static_cast<double>(store.files.at("player.json").size());
}
BENCHMARK(encodeAndWriteTheRecord)->Unit(benchmark::kMillisecond);

void readTheRecord(benchmark::State& state) {
    const auto text = writePlayer(fullPlayer());
    for (auto _ : state) benchmark::DoNotOptimize(readPlayer(text));
}
BENCHMARK(readTheRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fivefold
