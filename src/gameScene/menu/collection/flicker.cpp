/*
 * Blinks an object with a chain of tweens, each of which starts the opposite one when it
 * completes.
 */
#include "gameScene/menu/collection/flicker.h"

#include "engine/stage/stage.h"

namespace fivefold {
namespace {

constexpr Millis shownTime{2000};
constexpr Millis hiddenTime{500};
constexpr Millis fadeTime{1000};

void fade(Stage& stage, Scope& scope, const Handle<DisplayObject>& object, bool out) {
    // The callback keeps references to the stage and the scope, so both must outlive the blink.
    // One round takes 2000 + 1000 + 500 + 1000 = 4500 ms.
    stage.tweens().to(scope, object, {.alpha = out ? 0.0 : 1.0},
                      {.time = fadeTime,
                       .delay = out ? shownTime : hiddenTime,
                       .onComplete = [&stage, &scope, object, out] { fade(stage, scope, object, !out); }});
}

}  // namespace

void flicker(Stage& stage, Scope& scope, const Handle<DisplayObject>& object) {
    object->alpha = 1;
    fade(stage, scope, object, true);
}

}  // namespace fivefold
