#pragma once

#include <functional>

#include "engine/core/geometry.h"
#include "engine/display/handle.h"
#include "engine/ports/host.h"

namespace fivefold {

class DisplayObject;

/// One phase of a touch as a listener sees it. Synthetic events, which the tutorial sends to press a button, carry
/// zero positions, so that a tap test by the distance between `point.y` and `start.y` passes.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    Point point;
    Point start;  ///< Where the touch began.
    int finger = 0;
    Handle<DisplayObject> target;  ///< The object whose listener is called.
    bool synthetic = false;

    double distance() const;
};

/// A touch that began and ended on one object without moving far.
struct TapEvent {
    Point point;
    Handle<DisplayObject> target;
};

/// Answers whether it consumed the touch; an unconsumed touch goes on to the objects behind.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

}  // namespace fivefold
