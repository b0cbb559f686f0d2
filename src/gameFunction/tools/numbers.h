#pragma once

#include <algorithm>
#include <cmath>

namespace fivefold {

/// Rounds up, forgiving floating-point dust: a value that is whole on paper does not come out one higher.
inline int ceilWhole(double value) {
    constexpr double dust = 1e-9;
    const double nearest = std::round(value);
    if (std::abs(value - nearest) <= dust * std::max(1.0, std::abs(value))) return static_cast<int>(nearest);
    return static_cast<int>(std::ceil(value));
}

}  // namespace fivefold
