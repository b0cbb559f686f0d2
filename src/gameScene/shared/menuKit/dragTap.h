#pragma once

#include <functional>

#include "engine/display/touchEvent.h"
#include "engine/widget/scrollView.h"

namespace fivefold {

/// A listener for a button on a scrolling view: a touch that moves more than `slop` units hands itself to the
/// view, which drags; a release short of that is a tap. A lone synthetic release is a tap too.
TouchListener dragOrTap(Handle<ScrollView> view, double slop, std::function<void()> tapped);

}  // namespace fivefold
