#pragma once

#include <iosfwd>
#include <vector>

#include "balance/campaign.h"
#include "balance/firstOpponents.h"

namespace fivefold::balance {

/// The limits the content is tuned to.
struct BalanceTargets {
    int mostTries = 10;                   ///< No stage needs more.
    std::string firstMapEnd = "m06";      ///< map01's stages are all won at the first try.
    std::string lazyStopsBefore = "m72";  ///< The first stage of map05, which a never-strengthened team must not win.
};

/// The per-seed table: stage reached, worst stage and its tries, replays, game days, and the tries above one.
void writeRuns(std::ostream& out, const std::vector<SeedRun>& runs);
/// Every stage of one run: tries, the team's mean level and lowest max level, and the gold after it.
void writeStages(std::ostream& out, const SeedRun& run);
void writeFirstFights(std::ostream& out, const FirstFights& fights);

/// What a run breaks of the targets; empty when it meets them. `lazy` runs must stop before map05 instead.
std::vector<std::string> faults(const SeedRun& run, const BalanceTargets& targets, bool lazy);

}  // namespace fivefold::balance
