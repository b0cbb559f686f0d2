#pragma once

#include <string_view>

#include "engine/display/assets.h"
#include "engine/display/group.h"
#include "engine/display/picture.h"

namespace fivefold {

/// A gauge: the bar picture shown from its left end up to a share of its width, over its trough. The group's
/// origin is the bar's centre.
class MaskedBar : public Group {
public:
    MaskedBar() = default;
    MaskedBar(Assets& assets, std::string_view trough, std::string_view bar, Size barSize);

    /// `share` of the bar shows, clamped to 0..1; a zero or negative whole gives an empty bar.
    void setShare(double part, double whole);
    double share() const { return share_; }

private:
    Handle<Picture> bar_;
    Size size_;
    double share_ = 1;
};

}  // namespace fivefold
