#pragma once

#include "engine/ports/host.h"

namespace fivefold {

/// A touchable object that also scrolls by the mouse wheel: the scroll view.
class WheelTarget {
public:
    virtual ~WheelTarget() = default;
    /// Answers whether it used the turn.
    virtual bool wheeled(const WheelInput& input) = 0;
};

}  // namespace fivefold
