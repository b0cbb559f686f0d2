/*
 * Centres the content in a window at the largest scale that fits, but not below 1.
 */
#include "platform/desktop/letterBox.h"

#include <algorithm>
#include <cmath>

namespace fivefold {

LetterBox letterBox(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const double fit = std::min(width / contentSize.width, height / contentSize.height);
    LetterBox box;
    box.shrunk = fit < 1;
    box.scale = std::max(1.0, fit);
    // At a fit of 0.5, a window 300 pixels wide gets a target 600 wide, to be shrunk later.
    box.targetWidth = box.shrunk ? static_cast<int>(std::ceil(width / fit)) : width;
    box.targetHeight = box.shrunk ? static_cast<int>(std::ceil(height / fit)) : height;
    const Point margin{(box.targetWidth - contentSize.width * box.scale) / 2,
                       (box.targetHeight - contentSize.height * box.scale) / 2};
    box.view = {.a = box.scale, .d = box.scale, .tx = margin.x, .ty = margin.y};
    // In content units and with the margins included, so it may start below zero.
    box.visible = {-margin.x / box.scale, -margin.y / box.scale, box.targetWidth / box.scale,
                   box.targetHeight / box.scale};
    return box;
}

}  // namespace fivefold
