#pragma once

#include "engine/ports/host.h"

namespace fivefold {

/// What takes typed text while it has the keyboard focus: the text field.
class KeyboardTarget {
public:
    virtual ~KeyboardTarget() = default;

    virtual void typed(const TextInput& input) = 0;
    /// Answers whether the key was used.
    virtual bool pressed(const KeyInput& key) = 0;
    virtual void focusChanged(bool focused) = 0;
    /// Where an input method should show its candidates, in content units.
    virtual Rect inputArea() const = 0;
};

}  // namespace fivefold
