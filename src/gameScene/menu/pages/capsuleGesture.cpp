/*
 * Checks that one touch passes five areas in order, keeping just the point due next: begin() sets
 * it, move() advances it and end() reads and resets it.
 */
#include "gameScene/menu/pages/capsuleGesture.h"

#include "gameScene/shared/layout.h"

namespace fivefold {
namespace {

struct Band {
    Point centre;  ///< As shares of the screen.
    double left, right, top, bottom;
};

// A pentagon: top, upper right, lower right, lower left, upper left. The bounds are strict.
constexpr std::array<Band, CapsuleGesture::pointCount> bands{{
    {{0.425, 0.255}, 0.38, 0.46, 0.225, 0.285},
    {{0.666, 0.353}, 0.64, 0.703, 0.323, 0.383},
    {{0.565, 0.506}, 0.53, 0.6, 0.476, 0.536},
    {{0.286, 0.506}, 0.255, 0.321, 0.476, 0.536},
    {{0.184, 0.353}, 0.155, 0.222, 0.323, 0.383},
}};

}  // namespace

bool CapsuleGesture::within(int point, Point at) {
    // Points count from 1 and bands from 0; a point outside 1 to 5 makes at() throw.
    const Band& band = bands.at(static_cast<std::size_t>(point - 1));
    const double x = at.x / layout::displayX;
    const double y = at.y / layout::displayY;
    return x > band.left && x < band.right && y > band.top && y < band.bottom;
}

Point CapsuleGesture::centre(int point) {
    const Point share = bands.at(static_cast<std::size_t>(point - 1)).centre;
    return {share.x * layout::displayX, share.y * layout::displayY};
}

bool CapsuleGesture::begin(Point at) {
    next_ = within(1, at) ? 2 : 1;
    return next_ == 2;
}

int CapsuleGesture::move(Point at) {
    // After a miss at the start next_ is 1, so moves light nothing until a new touch; at 6 the
    // range test keeps within() from looking up a sixth band.
    if (next_ < 2 || next_ > pointCount || !within(next_, at)) return 0;
    return next_++;
}

bool CapsuleGesture::end() {
    const bool complete = next_ > pointCount;
    next_ = 1;
    return complete;
}

}  // namespace fivefold
