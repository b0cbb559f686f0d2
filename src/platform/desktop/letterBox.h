#pragma once

#include "engine/core/geometry.h"

namespace fivefold {

/// The game's screen in content units; a window of another shape shows margins beside or above it.
constexpr Size contentSize{576, 1024};

/// Where the content lies in a drawing target.
struct LetterBox {
    double scale = 1;     ///< Target pixels to one content unit; at least 1.
    bool shrunk = false;  ///< The target is larger than the window and is shrunk onto it afterwards.
    int targetWidth = 0;  ///< In pixels.
    int targetHeight = 0;
    Transform view;  ///< Content units to target pixels.
    Rect visible;    ///< The whole target, in content units.
};

/// The content centred in a window of `width` x `height` pixels. A window too small for scale 1 gets a target at
/// scale 1 that is shrunk as a whole, so that pictures keep their proportions to each other.
LetterBox letterBox(int width, int height);

}  // namespace fivefold
