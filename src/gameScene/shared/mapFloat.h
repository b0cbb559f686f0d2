#pragma once

#include "engine/core/clock.h"
#include "engine/core/scope.h"
#include "engine/display/displayObject.h"
#include "engine/display/tween.h"

namespace fivefold {

/// Floats one coordinate of `object` (y when `vertical`, else x) for ever: `time` to base + `amplitude`, `time`
/// back to base, and so on. It ends with the object's removal or with `scope`.
void mapFloatAnim(Tweens& tweens, Scope& scope, bool vertical, const Handle<DisplayObject>& object, double base,
                  double amplitude, Millis time);

}  // namespace fivefold
