#pragma once

#include "engine/core/geometry.h"

namespace fivefold::layout {

// The content area, 576 x 1024 units, against which every position of the screens is written.
inline constexpr double displayX = 576;
inline constexpr double displayY = 1024;
inline constexpr double centreX = displayX / 2;
inline constexpr Point centre{displayX / 2, displayY / 2};

}  // namespace fivefold::layout
