// fivefold-balance: takes new accounts through the main stages on the game's own rules and reports how they fare.
#include <iostream>

#include <CLI/CLI.hpp>

#include "balance/report.h"
#include "gameDataSet/catalogueLoader.h"

using namespace fivefold;
using namespace fivefold::balance;

// Plays the campaign once per seed, gathers every missed target in `broken`, and prints the
// reports before the list of misses. The exit status is 0 when nothing was missed and 1 otherwise,
// so a script can act on it.
int main(int argc, char** argv) {
    CLI::App app{"Plays new accounts from the tutorial to the last main stage and reports each seed"};
    std::string data = FIVEFOLD_DATA_FOLDER;
    int seeds = 10;
    std::uint64_t firstSeed = 1;
    std::string lastStage = "m166";
    bool lazy = false, opponents = true, stages = false;
    app.add_option("--data", data, "The game's data folder");
    app.add_option("--seeds", seeds, "How many seeds to play");
    app.add_option("--first-seed", firstSeed, "The first seed");
    app.add_option("--last-stage", lastStage, "The stage that ends a run");
    app.add_flag("--never-strengthen", lazy, "Play without ever strengthening a card");
    // The leading exclamation mark makes the flag store false, so the fights take place unless it
    // is given.
    app.add_flag("!--no-opponents", opponents, "Skip the fights against the weakest boss and rival");
    // The default is read from the plan itself, so the two cannot drift apart.
    int replays = CampaignPlan{}.replaysPerLoss;
    app.add_option("--replays", replays, "Replays of the stage before after each loss");
    app.add_flag("--stages", stages, "Write every stage of every seed as well");
    // This returns from main on a bad argument and after printing the help.
    CLI11_PARSE(app, argc, argv);

    const Catalogue catalogue = loadCatalogue(std::filesystem::path(data) / "gameDataSet");
    const server::Content content = server::loadContent(data);
    const GameSet gameSet = initGameSet();
    CampaignPlan plan;
    plan.lastStage = lastStage;
    plan.replaysPerLoss = replays;
    plan.habits.strengthen = !lazy;
    plan.habits.chances = content.capsuleChances;

    std::vector<SeedRun> runs;
    std::vector<std::string> broken;
    for (int i = 0; i < seeds; ++i) {
        // A first seed of 5 with 3 seeds plays 5, 6 and 7, each with a new account under the same
        // plan.
        runs.push_back(runCampaign(firstSeed + static_cast<std::uint64_t>(i), plan, catalogue, gameSet));
        for (std::string& fault : faults(runs.back(), BalanceTargets{}, lazy)) broken.push_back(std::move(fault));
    }
    if (stages) {
        for (const SeedRun& run : runs) writeStages(std::cout, run);
    }
    writeRuns(std::cout, runs);
    if (opponents) {
        const FirstFights fights = fightFirstOpponents(content, catalogue, gameSet, seeds);
        writeFirstFights(std::cout, fights);
        // A single lost fight is enough to miss the target.
        if (fights.bossWins < fights.fights) broken.push_back("a fresh team lost to the weakest boss");
        if (fights.rivalWins < fights.fights) broken.push_back("a fresh team lost to the weakest rival");
    }
    for (const std::string& fault : broken) std::cout << "off target: " << fault << '\n';
    return broken.empty() ? 0 : 1;
}
