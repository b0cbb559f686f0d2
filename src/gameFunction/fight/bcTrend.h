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

}  // namespace fivefold
