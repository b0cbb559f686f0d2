#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace fivefold {

/// The value with its floating-point dust swept off: one that is whole on paper comes out whole, any other stays as
/// it is.
inline double withoutDust(double value) {
    constexpr double dust = 1e-9;
    const double nearest = std::round(value);
    return std::abs(value - nearest) <= dust * std::max(1.0, std::abs(value)) ? nearest : value;
}

/// Rounds up, forgiving floating-point dust: a value that is whole on paper does not come out one higher.
/// Values beyond the range of int are held at its ends.
inline int ceilWhole(double value) {
    const double whole = std::ceil(withoutDust(value));
    if (!(whole > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (!(whole < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

}  // namespace fivefold
