#include "gameFunction/fight/stageNumbers.h"

#include <array>

namespace fivefold {

namespace {

struct Band {
    int low, high;  ///< Both inside the band.
    double growth, gauge;
};

// The gaps between the bands (39, 71, 103, 135) belong to no band.
constexpr std::array bands{
    Band{8, 38, 0.02, 1.1},    Band{40, 70, 0.025, 1.5},   Band{72, 102, 0.03, 2},
    Band{104, 134, 0.04, 2.5}, Band{136, 166, 0.005, 3.5},
};

const Band* bandOf(int stageNumber) {
    for (const Band& band : bands) {
        if (stageNumber >= band.low && stageNumber <= band.high) return &band;
    }
    return nullptr;
}

}  // namespace

double enemyGrowthBonus(int stageNumber) {
    const Band* band = bandOf(stageNumber);
    return band ? band->growth : 0;
}

double enemyGaugeFactor(int stageNumber) {
    const Band* band = bandOf(stageNumber);
    return band ? band->gauge : 1;
}

}  // namespace fivefold
