/*
 * Works out the first window's drawing area: the room left inside the frame, then a height, the
 * width from the content's shape, and the centred position.
 */
#include "platform/desktop/windowPlacement.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/letterBox.h"

namespace fivefold {

namespace {

constexpr int shortest = 256;
constexpr int tallest = static_cast<int>(contentSize.height);

}  // namespace

DesktopRect firstPlacement(DesktopRect usable, WindowFrame frame, int askedHeight) {
    const int roomWide = std::max(1, usable.width - frame.left - frame.right);
    const int roomHigh = std::max(1, usable.height - frame.top - frame.bottom);
    int height = askedHeight > 0 ? askedHeight : std::clamp(roomHigh, shortest, tallest);
    // A desktop narrower than the portrait's width at that height takes a shorter window.
    const double shape = contentSize.width / contentSize.height;
    // An asked height is kept even if it does not fit. With a shape of 0.5, a height of 800 in a
    // room 300 wide shrinks to 600.
    if (askedHeight <= 0 && height * shape > roomWide) {
        height = std::max(shortest, static_cast<int>(roomWide / shape));
    }
    const int width = static_cast<int>(std::lround(height * shape));
    DesktopRect placed{.width = width, .height = height};
    // A window larger than the room starts at its left edge, not beyond it.
    placed.x = usable.x + frame.left + std::max(0, (roomWide - width) / 2);
    placed.y = usable.y + frame.top + std::max(0, (roomHigh - height) / 2);
    return placed;
}

}  // namespace fivefold
