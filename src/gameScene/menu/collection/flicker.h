#pragma once

#include "engine/core/scope.h"
#include "engine/display/displayObject.h"
#include "engine/display/handle.h"

namespace fivefold {

class Stage;

/// Blinks an object without end: shown 2000 ms, out over 1000 ms, hidden 500 ms, in over 1000 ms, and again. The
/// blink belongs to `scope` and ends with the object.
void flicker(Stage& stage, Scope& scope, const Handle<DisplayObject>& object);

}  // namespace fivefold
