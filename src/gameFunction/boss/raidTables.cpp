/*
 * Derives a raid's cost, chances and prizes from the boss's level. raidTier picks the tier, and
 * both the drop table and the stage figures are built from it, so a changed tier reaches both.
 */
#include "gameFunction/boss/raidTables.h"

#include <array>
#include <cmath>

namespace fivefold {

namespace {

// Numbers that follow "mat" in an item id; the list below holds those that follow "csp".
constexpr std::array noLossPrizes{3, 8, 9, 10, 11, 12, 14, 28, 29, 30};
constexpr std::array skillKillPrizes{4, 5, 6, 8, 10, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32};

/// The table's rows after mat1 and mat2: each id with the divisor of D it is won at.
struct Row {
    const char* no;
    double divisor;
};
constexpr Row dRows[] = {
    {"csp4", 1},  {"csp5", 1},  {"csp6", 1},  {"csp8", 1},  {"csp10", 1}, {"csp21", 4}, {"csp22", 4}, {"csp23", 4},
    {"csp24", 4}, {"csp25", 4}, {"csp26", 5}, {"csp27", 5}, {"csp28", 5}, {"csp29", 5}, {"csp30", 5}, {"csp32", 5},
    {"mat8", 2},  {"mat9", 2},  {"mat10", 2}, {"mat11", 2}, {"mat12", 2}, {"mat28", 2}, {"mat29", 2}, {"mat30", 2},
};

}  // namespace

RaidTier raidTier(int level) {
    if (level > 0 && level < 20) return {5, 10, 1};
    if (level >= 20 && level < 30) return {10, 15, 3};
    if (level >= 30 && level < 40) return {15, 20, 5};
    // Level 40 and above ends here, and so does a level of 0 or less.
    return {20, 25, 10};
}

std::vector<Drop> bossDrops(int level) {
    const double d = raidTier(level).rowChance;
    std::vector<Drop> rows{{"boss", "mat1", 100, 500, 2000, 1}, {"boss", "mat2", 50, 200, 500, 1}};
    // Chances are cut to whole percents: at level 25 D is 15, so the divisors 1, 2, 4 and 5 give
    // 15, 7, 3 and 3.
    for (const Row& row : dRows)
        rows.push_back({"boss", row.no, static_cast<int>(std::floor(d / row.divisor)), 1, 1, 1});
    return rows;
}

RaidStage bossStageSet(const std::string& bossCard, int level, Random& random) {
    const RaidTier tier = raidTier(level);
    // The experience and the drop factor keep RaidStage's defaults, the same at every level.
    RaidStage stage;
    stage.bonus1 = "mat" + std::to_string(random.pick(noLossPrizes));
    stage.bonus2 = "csp" + std::to_string(random.pick(skillKillPrizes));
    stage.bossCard = bossCard;
    stage.bossCardChance = tier.bossCardChance;
    stage.level = level;
    stage.energe = tier.energe;
    return stage;
}

}  // namespace fivefold
