#pragma once

#include "engine/core/clock.h"
#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/stage/stage.h"

namespace fivefold {

/// The banner's length: after it the caller may let a tap close the level-up view.
inline constexpr Millis levelUpBannerTime{1700};

/// Plays the level-up banner: the wing and the title swing through five scale steps 200 ms apart (each multiplies
/// the current scale), then the frame with the levels grows in from 1100 ms to 1500 ms. Answers its length.
Millis playLevelUpBanner(Stage& stage, Scope& scope, const Handle<DisplayObject>& wing,
                         const Handle<DisplayObject>& title, const Handle<DisplayObject>& frame);

}  // namespace fivefold
