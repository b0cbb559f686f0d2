#pragma once

#include <optional>
#include <string_view>

#include "engine/core/scheduler.h"
#include "engine/core/scope.h"
#include "engine/display/assets.h"
#include "engine/display/group.h"
#include "engine/display/picture.h"

namespace fivefold {

/// A gauge: the bar picture shown from its left end up to a share of its width, over its trough, through its mask
/// picture when it has one (else a plain clip of `barSize`). The group's origin is the bar's centre.
class MaskedBar : public Group {
public:
    MaskedBar() = default;
    MaskedBar(Assets& assets, std::string_view trough, std::string_view bar, Size barSize,
              std::string_view maskPicture = {});

    /// `share` of the bar shows, clamped to 0..1; a zero or negative whole gives an empty bar.
    void setShare(double part, double whole);
    double share() const { return share_; }
    /// Fills the bar from empty towards `part` of `whole`, 1000 more every millisecond, so that a large value runs up
    /// instead of jumping; a new count stops the one before. `part` is taken up to its whole number.
    void countUp(Scheduler& scheduler, double part, double whole);

private:
    void countStep(Scheduler& scheduler, double count, double part, double whole);

    Scope counting_;
    Handle<Picture> bar_;
    std::optional<Mask> window_;
    Size size_;
    double share_ = 1;
};

}  // namespace fivefold
