#include "gameFunction/fight/bcTrend.h"

#include <cmath>

namespace fivefold {

BcTrend bcTrend(double gauge, const GameSet& gameSet) {
    const double half = gameSet.bcBase / 2.0;
    const double d = std::abs(gauge - half) / half;
    const int level = d <= 0 ? 0 : d < 0.33 ? 1 : d < 0.66 ? 2 : 3;
    return {gauge > half, level};
}

double bcModifierOf(double gauge, const GameSet& gameSet) {
    const double half = gameSet.bcBase / 2.0;
    const double d = std::abs(gauge - half) / half;
    // One modifier for attack, avoid and crit, whose limits are equal.
    return (gauge > half ? gameSet.bcAtkUpMax : gameSet.bcAtkUpMin) * d / 100;
}

}  // namespace fivefold
