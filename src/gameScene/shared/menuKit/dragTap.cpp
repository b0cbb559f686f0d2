/*
 * Tells taps from drags by how far the finger lies from its starting point, and passes a drag on
 * to the scroll view.
 */
#include "gameScene/shared/menuKit/dragTap.h"

#include <cmath>

namespace fivefold {

TouchListener dragOrTap(Handle<ScrollView> view, double slop, std::function<void()> tapped) {
    return [view, slop, tapped = std::move(tapped)](const TouchEvent& event) {
        // The distance is the sum of both axes: 6 across and 5 down make 11.
        const double moved = std::abs(event.point.x - event.start.x) + std::abs(event.point.y - event.start.y);
        if (event.phase == TouchPhase::began && !event.synthetic) event.takeFocus();
        if (event.phase == TouchPhase::moved && moved > slop) view->takeFocus(event);
        if (event.phase == TouchPhase::ended && moved <= slop) tapped();
        return true;
    };
}

}  // namespace fivefold
