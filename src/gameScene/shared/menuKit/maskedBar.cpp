/*
 * Shows part of a bar picture by sliding a mask over it while the picture itself stays still. Both
 * the direct setting and the timed count end in setShare, which keeps the share and rebuilds the
 * mask from it.
 */
#include "gameScene/shared/menuKit/maskedBar.h"

#include <algorithm>
#include <cmath>

namespace fivefold {

MaskedBar::MaskedBar(Assets& assets, std::string_view trough, std::string_view bar, Size barSize,
                     std::string_view maskPicture)
    : size_(barSize) {
    if (!trough.empty()) add(assets.picture(trough));
    bar_ = add(assets.picture(bar));
    if (!maskPicture.empty()) window_ = assets.mask(maskPicture);
    // A mask picture's own size replaces barSize, since the slide must match the mask's width.
    if (window_) size_ = window_->size;
    setShare(1, 1);
}

void MaskedBar::setShare(double part, double whole) {
    share_ = whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0.0;
    // The clip slides left by the missing share, so the bar empties from its right end.
    Mask mask = window_ ? *window_ : Mask::clip(size_);
    // For a width of 200 and 30 of 120, the share is 0.25 and the offset -150, which leaves the
    // left 50 visible.
    mask.offset = {-size_.width * (1 - share_), 0};
    bar_->mask = std::move(mask);
}

void MaskedBar::countUp(Scheduler& scheduler, double part, double whole) {
    // Drops the pending step of an earlier count, which would otherwise go on setting its own
    // values.
    counting_.cancel();
    scheduler.after(counting_, Millis(0),
                    [this, &scheduler, part = std::ceil(part), whole] { countStep(scheduler, 0, part, whole); });
}

void MaskedBar::countStep(Scheduler& scheduler, double count, double part, double whole) {
    constexpr double perStep = 1000;
    // The last step is cut to land exactly on part: 2500 runs 1000, 2000, 2500.
    count = count + perStep < part ? count + perStep : part;
    setShare(count, whole);
    if (count < part)
        scheduler.after(counting_, Millis(1),
                        [this, &scheduler, count, part, whole] { countStep(scheduler, count, part, whole); });
}

}  // namespace fivefold
