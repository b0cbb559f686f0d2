#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace fivefold {

/// The five star points that one touch traces to open a capsule: it begins on the top point and passes the others
/// clockwise, each in its turn. Points are in content units.
class CapsuleGesture {
public:
    static constexpr int pointCount = 5;

    /// A touch begins: true when it lit the first point.
    bool begin(Point at);
    /// The finger moves: the point it lit in its turn (1 to 5), or 0.
    int move(Point at);
    /// The touch ends or is cancelled: true when all five were lit. Either way a new touch starts from the top.
    bool end();

    /// Points lit by the touch under way.
    int lit() const { return next_ - 1; }
    static Point centre(int point);

private:
    static bool within(int point, Point at);

    int next_ = 1;  ///< The point to reach next; 6 once all are lit.
};

}  // namespace fivefold
