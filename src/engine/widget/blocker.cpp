/*
 * Swallows touches for modal layers: the focus taken at "began" brings the later phases here
 * wherever the finger goes, until the release gives it up.
 */
#include "engine/widget/blocker.h"

#include "engine/stage/stage.h"

namespace fivefold {

bool blockTouch(const TouchEvent& event) {
    switch (event.phase) {
        case TouchPhase::began:
            event.clearKeyboardFocus();
            event.takeFocus();
            break;
        case TouchPhase::ended:
        case TouchPhase::cancelled: event.releaseFocus(); break;
        case TouchPhase::moved: break;
    }
    return true;
}

std::shared_ptr<Rectangle> makeBlocker() {
    // Only the fill is transparent; the router passes over objects whose own alpha is 0.
    auto blocker = make<Rectangle>(Stage::contentSize, Color{0, 0, 0, 0});
    blocker->anchor = {0, 0};
    blocker->onTouch = blockTouch;
    return blocker;
}

}  // namespace fivefold
