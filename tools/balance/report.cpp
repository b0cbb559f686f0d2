/*
 * Turns the results of simulated runs into text. The write functions format tables and a summary
 * line onto a stream and judge nothing, while faults compares one run with the targets and returns
 * its findings as messages for the caller to handle.
 */
#include "balance/report.h"

#include <ostream>

#include <fmt/format.h>

#include "gameFunction/fight/stageSetup.h"

namespace fivefold::balance {

void writeRuns(std::ostream& out, const std::vector<SeedRun>& runs) {
    // The column widths here and in the row format below must be changed together.
    out << fmt::format("{:>5} {:>8} {:>8} {:>8} {:>6} {:>8} {:>6} {:>4}  {}\n", "seed", "reached", "stopped", "worst",
                       "tries", "replays", "days", "lv", "stages tried more than once");
    for (const SeedRun& run : runs) {
        // worst may be null, in which case the row shows "-" and 0 tries.
        const StageTries* worst = run.worst();
        std::string retried;
        for (const StageTries& stage : run.stages) {
            if (stage.tries > 1) retried += fmt::format(" {}:{}", stage.stage, stage.tries);
        }
        // One space before the last column suffices here, where the header has two, because each
        // retried entry brings its own, as in " m07:3".
        out << fmt::format("{:>5} {:>8} {:>8} {:>8} {:>6} {:>8} {:>6.1f} {:>4} {}\n", run.seed,
                           run.reached.empty() ? "-" : run.reached, run.stoppedAt.empty() ? "-" : run.stoppedAt,
                           worst ? worst->stage : "-", worst ? worst->tries : 0, run.replays, run.gameDays,
                           run.playerLevel, retried);
    }
}

void writeStages(std::ostream& out, const SeedRun& run) {
    out << fmt::format("seed {}\n{:>6} {:>5} {:>6} {:>5} {:>8}\n", run.seed, "stage", "tries", "level", "maxLv",
                       "gold");
    for (const StageTries& stage : run.stages) {
        out << fmt::format("{:>6} {:>5} {:>6.1f} {:>5} {:>8}\n", stage.stage, stage.tries, stage.teamLevel,
                           stage.teamMaxLv, stage.gold);
    }
}

void writeFirstFights(std::ostream& out, const FirstFights& fights) {
    out << fmt::format("fresh from the tutorial: weakest boss {} lv {} won {} of {}; weakest rival {} won {} of {}\n",
                       fights.boss.card, fights.boss.level, fights.bossWins, fights.fights, fights.rival,
                       fights.rivalWins, fights.fights);
}

std::vector<std::string> faults(const SeedRun& run, const BalanceTargets& targets, bool lazy) {
    std::vector<std::string> found;
    // A lazy run is held to this single limit and returns early, so stopping short is no fault for
    // it. Winning the named stage itself already counts as one.
    if (lazy) {
        if (stageNumber(run.reached) >= stageNumber(targets.lazyStopsBefore))
            found.push_back(fmt::format("seed {}: the never-strengthened team won {}", run.seed, run.reached));
        return found;
    }
    if (!run.finished) found.push_back(fmt::format("seed {}: stopped at {}", run.seed, run.stoppedAt));
    for (const StageTries& stage : run.stages) {
        // Exactly mostTries is still accepted: with 10, the eleventh try is a fault. A stage up to
        // and including firstMapEnd can add two messages, one here and one from the check below.
        if (stage.tries > targets.mostTries)
            found.push_back(fmt::format("seed {}: {} took {} tries", run.seed, stage.stage, stage.tries));
        if (stageNumber(stage.stage) <= stageNumber(targets.firstMapEnd) && stage.tries > 1)
            found.push_back(fmt::format("seed {}: {} of map01 was replayed", run.seed, stage.stage));
    }
    return found;
}

}  // namespace fivefold::balance
