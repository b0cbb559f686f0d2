#include "gameScene/shared/menuKit/maskedBar.h"

#include <algorithm>

namespace fivefold {

MaskedBar::MaskedBar(Assets& assets, std::string_view trough, std::string_view bar, Size barSize) : size_(barSize) {
    if (!trough.empty()) add(assets.picture(trough));
    bar_ = add(assets.picture(bar));
    setShare(1, 1);
}

void MaskedBar::setShare(double part, double whole) {
    share_ = whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0.0;
    // The clip slides left by the missing share, so the bar empties from its right end.
    bar_->mask = Mask::clip(size_, {-size_.width * (1 - share_), 0});
}

}  // namespace fivefold
