#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace fivefold {

/// Rounds up, forgiving floating-point dust: a value that is whole on paper does not come out one higher.
/// Values beyond the range of int are held at its ends.
inline int ceilWhole(double value) {
    constexpr double dust = 1e-9;
    const double nearest = std::round(value);
    const double whole =
        std::abs(value - nearest) <= dust * std::max(1.0, std::abs(value)) ? nearest : std::ceil(value);
    if (!(whole > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (!(whole < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

}  // namespace fivefold
