/*
 * Joins rectangles, and builds and inverts the affine transforms that place things.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fivefold {

// Empty rectangles are left out, so their position can't stretch the result.
Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

// Scales first, then rotates, then moves.
Transform Transform::placing(Point position, Point scale, double degrees) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

// Needs a nonzero determinant, so neither scale may be 0. Doubling and moving by 10 inverts to
// halving and moving by -5.
Transform Transform::inverse() const {
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace fivefold
