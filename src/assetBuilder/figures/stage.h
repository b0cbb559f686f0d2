#pragma once

namespace fivefold {

/// Where a figure stands in a picture: the picture's size in pixels, the point under its feet, and pixels per
/// figure unit.
struct Stage {
    int width = 0;
    int height = 0;
    double groundX = 0;
    double groundY = 0;
    double zoom = 1;
    bool shadow = true;  ///< Draw the shadow on the ground.
};

}  // namespace fivefold
