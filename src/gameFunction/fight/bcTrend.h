#pragma once

#include "gameFunction/player/gameSet.h"

namespace fivefold {

/// The BC trend icon of a side, the same in every mode: up or down from half the gauge, and its number by the
/// distance d from half as a share of half: 1 below 0.33, 2 below 0.66, 3 from there; none at half itself.
struct BcTrend {
    bool up = false;
    int level = 0;  ///< 0: no icon.

    bool operator==(const BcTrend&) const = default;
};
BcTrend bcTrend(double gauge, const GameSet& gameSet);
/// What a side's gauge adds to its attack, avoid and crit factors: the distance d from half, times the upper limit
/// above half and the lower one at or below it, in hundredths (+0.75 full, -0.75 empty).
double bcModifierOf(double gauge, const GameSet& gameSet);

}  // namespace fivefold
