/*
 * Queues the steps of the wing and title and the entry of the frame on the stage's scheduler, then
 * returns at once; the caller gets the length to wait, not a callback.
 */
#include "gameScene/fight/levelUpBanner.h"

#include <array>

namespace fivefold {

namespace {

// Products, not scales: from scale 1 the wing passes through 0.2, 0.38, 0.722, 1.444 and about
// 1.13, the title through 2.5, 2, 1.2, 0.48 and about 1.10.
constexpr std::array<double, 5> wingSteps = {0.2, 1.9, 1.9, 2, 0.78};
constexpr std::array<double, 5> titleSteps = {2.5, 0.8, 0.6, 0.4, 2.3};
constexpr Millis stepTime{200};

void grow(DisplayObject& object, double factor) {
    object.xScale *= factor;
    object.yScale *= factor;
}

}  // namespace

Millis playLevelUpBanner(Stage& stage, Scope& scope, const Handle<DisplayObject>& wing,
                         const Handle<DisplayObject>& title, const Handle<DisplayObject>& frame) {
    wing->alpha = 1;
    title->alpha = 1;
    for (std::size_t k = 0; k < wingSteps.size(); ++k) {
        stage.scheduler().after(scope, stepTime * static_cast<double>(k), [wing, title, k] {
            grow(*wing, wingSteps[k]);
            grow(*title, titleSteps[k]);
        });
    }
    stage.scheduler().after(scope, Millis(1100), [&stage, &scope, frame] {
        grow(*frame, 0.2);
        frame->alpha = 1;
        // The target is absolute, so the frame ends at 0.8 whatever scale it came with.
        stage.tweens().to(scope, frame, {.xScale = 0.8, .yScale = 0.8}, {.time = Millis(400)});
    });
    return levelUpBannerTime;
}

}  // namespace fivefold
