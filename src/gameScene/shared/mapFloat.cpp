/*
 * Keeps one coordinate swinging by chaining tweens: each one that completes starts the next in the
 * opposite direction.
 */
#include "gameScene/shared/mapFloat.h"

namespace fivefold {

namespace {

void floatTo(Tweens& tweens, Scope& scope, bool vertical, const Handle<DisplayObject>& object, double base,
             double amplitude, Millis time, bool out) {
    // With base 100 and amplitude 8 the targets run 108, 100, 108 and so on.
    const double to = out ? base + amplitude : base;
    TweenTo end;
    if (vertical) {
        end.y = to;
    } else {
        end.x = to;
    }
    tweens.to(scope, object, end,
              {.time = time, .onComplete = [&tweens, &scope, vertical, object, base, amplitude, time, out] {
                   // Both tweens and scope are held by reference, so they must outlive the float.
                   floatTo(tweens, scope, vertical, object, base, amplitude, time, !out);
               }});
}

}  // namespace

void mapFloatAnim(Tweens& tweens, Scope& scope, bool vertical, const Handle<DisplayObject>& object, double base,
                  double amplitude, Millis time) {
    floatTo(tweens, scope, vertical, object, base, amplitude, time, true);
}

}  // namespace fivefold
