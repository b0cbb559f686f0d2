#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/geometry.h"
#include "engine/ports/graphics.h"

namespace fivefold {

enum class TouchPhase { began, moved, ended, cancelled };

/// One phase of one finger (on a desktop, the mouse), in content units.
struct TouchInput {
    TouchPhase phase = TouchPhase::began;
    Point point;
    int finger = 0;
};

/// A turn of the mouse wheel over `point`; positive `lines` scroll the content down.
struct WheelInput {
    Point point;
    double lines = 0;
};

/// A key the game cares about: "back" (Escape on a desktop), "enter", "backspace", "delete", "left", "right",
/// "home", "end", "paste".
struct KeyInput {
    std::string name;
    bool down = true;
};

/// Text from the keyboard or an input method: `committed` is final, `composing` is still being put together and
/// replaces the previous composing text.
struct TextInput {
    std::string committed;
    std::string composing;
};

enum class SystemEvent { start, suspend, resume, exit };

/// What a window drives. Every call comes on the one thread, between frames.
class HostClient {
public:
    virtual ~HostClient() = default;

    virtual void touch(const TouchInput& input) = 0;
    virtual void wheel(const WheelInput& input) = 0;
    virtual void key(const KeyInput& input) = 0;
    virtual void text(const TextInput& input) = 0;
    virtual void system(SystemEvent event) = 0;
    /// Moves game time on by `elapsed` and runs what fell due.
    virtual void frame(Millis elapsed) = 0;
    /// Draws the whole content area, back to front.
    virtual void draw(Canvas& canvas) = 0;
    /// False once the game has asked to close.
    virtual bool running() const = 0;
};

/// Keyboard services of the window, for text fields.
class TextEntry {
public:
    virtual ~TextEntry() = default;

    /// Starts or stops the delivery of typed text; `area` is where an input method should show its candidates.
    virtual void start(const Rect& area) = 0;
    virtual void stop() = 0;
    virtual std::optional<std::string> clipboard() const = 0;
};

}  // namespace fivefold
