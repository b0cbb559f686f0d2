#pragma once

#include <functional>

#include "engine/core/geometry.h"
#include "engine/display/handle.h"
#include "engine/ports/host.h"

namespace fivefold {

class DisplayObject;

/// What a touch listener may ask of the stage that delivers the touch.
class TouchControl {
public:
    virtual ~TouchControl() = default;
    /// Sends the rest of the finger's touch to `holder` alone, even while it is hidden; the previous holder
    /// hears "cancelled". An empty holder releases the focus.
    virtual void setFocus(int finger, const Handle<DisplayObject>& holder) = 0;
    virtual void clearKeyboardFocus() = 0;
};

/// One phase of a touch as a listener sees it. Synthetic events, which the tutorial sends to press a button, carry
/// zero positions, so that a tap test by the distance between `point.y` and `start.y` passes.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    Point point;
    Point start;  ///< Where the touch began.
    int finger = 0;
    Handle<DisplayObject> target;  ///< The object whose listener is called.
    bool synthetic = false;
    TouchControl* control = nullptr;  ///< Null for synthetic events.

    double distance() const;
    /// Gives the touch focus to `holder`, by default the target.
    void takeFocus(const Handle<DisplayObject>& holder = {}) const;
    void releaseFocus() const;
    void clearKeyboardFocus() const;
    /// An event for `target` with zero positions, as the tutorial sends.
    static TouchEvent makeSynthetic(const Handle<DisplayObject>& target, TouchPhase phase);
};

/// A touch that began and ended on one object without moving far.
struct TapEvent {
    Point point;
    Handle<DisplayObject> target;
};

/// Answers whether it consumed the touch; an unconsumed touch goes on to the objects behind.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

/// Calls the target's touch listener with a synthetic event; answers whether it consumed it.
bool sendSyntheticTouch(const Handle<DisplayObject>& target, TouchPhase phase);

}  // namespace fivefold
