#pragma once

#include <memory>

#include "engine/display/picture.h"

namespace fivefold {

/// The listener of a dimmed backdrop: it takes the touch focus when the touch begins, closes the keyboard, lets go
/// at the end, and consumes every phase, so nothing behind it is touched.
bool blockTouch(const TouchEvent& event);

/// An invisible rectangle over the whole content area that takes every touch.
std::shared_ptr<Rectangle> makeBlocker();

}  // namespace fivefold
