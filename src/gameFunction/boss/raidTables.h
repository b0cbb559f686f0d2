#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "gameDataSet/stageRecords.h"
#include "gameFunction/boss/raidResults.h"

namespace fivefold {

/// What a boss's level decides: the stamina cost, the chance D of the drop table's rows and the chance of the
/// boss's own card, both in percent. Levels under 20, 20 to 29, 30 to 39, and any other.
struct RaidTier {
    int energe = 0;
    double rowChance = 0;
    double bossCardChance = 0;

    bool operator==(const RaidTier&) const = default;
};
RaidTier raidTier(int level);

/// The boss drop table at a level, in its order: mat1, mat2, then possessions and items at D, D/4, D/5 and D/2.
/// A row is won when a draw from 0 to 100 is at most its chance; for whole draws that is the chance's whole part.
std::vector<Drop> bossDrops(int level);

/// The raid's stage figures for a boss: the tier's cost and card chance, and the two prizes drawn anew.
RaidStage bossStageSet(const std::string& bossCard, int level, Random& random);

}  // namespace fivefold
