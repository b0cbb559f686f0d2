#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/touchEvent.h"
#include "engine/ports/host.h"

namespace fivefold {

/// Delivers touches to the display tree. Without a focus each phase goes to the objects under the finger, front
/// to back, until one consumes it; objects without a listener let it through, hidden ones (alpha 0) take none,
/// and a mask limits touches as it limits drawing. Move events are delivered one by one. A release near the start
/// is also a tap, for the tap listeners under the finger in front of what took the touch.
class TouchRouter final : public TouchControl {
public:
    /// Listens below `root`; `clearKeyboard` is what a backdrop's touch does to the text fields.
    TouchRouter(Group& root, std::function<void()> clearKeyboard)
        : root_(root), clearKeyboard_(std::move(clearKeyboard)) {}

    void deliver(const TouchInput& input);
    /// Ends every touch: its holders hear "cancelled".
    void cancelAll();

    /// Off: a second finger is ignored while one is down.
    void setMultitouch(bool on) { multitouch_ = on; }
    bool multitouch() const { return multitouch_; }

    void setFocus(int finger, const Handle<DisplayObject>& holder) override;
    void clearKeyboardFocus() override;
    Handle<DisplayObject> focus(int finger) const;

    /// The objects with a listener under `point`, front first.
    std::vector<std::shared_ptr<DisplayObject>> hitsAt(Point point) const;

    /// What took the last touch: the tap listener that accepted its tap, else what consumed or held its start;
    /// null when nothing did. An identity to compare, never to go through: the object may be gone.
    const DisplayObject* lastTaker() const { return lastTaker_.get(); }
    /// The same while it still lives, to tell what it is.
    std::shared_ptr<const DisplayObject> lastTakerObject() const { return lastTaker_.object.lock(); }
    /// A new touch began, delivered or not: it has no taker yet.
    void forgetLastTaker() { lastTaker_ = {}; }

    /// A release this close to the start is a tap.
    static constexpr double tapDistance = 10;

private:
    struct Finger {
        Point start;
        Point last;
        Handle<DisplayObject> focus;
        bool focused = false;         ///< Whether a focus was given, so a holder that is gone is told apart.
        Handle<DisplayObject> began;  ///< What consumed "began".
        bool consumed = false;
    };

    Finger* state(int finger);
    bool offer(const std::shared_ptr<DisplayObject>& object, TouchEvent event) const;
    void deliverUnfocused(const TouchEvent& event);
    void tap(const Finger& finger, Point point);

    Group& root_;
    std::function<void()> clearKeyboard_;
    std::map<int, Finger> fingers_;
    bool multitouch_ = false;
    struct Taker {
        const DisplayObject* identity = nullptr;
        std::weak_ptr<const DisplayObject> object;
        Taker() = default;
        explicit Taker(const DisplayObject* taker) : identity(taker), object(taker->weak_from_this()) {}
        const DisplayObject* get() const { return identity; }
    };
    Taker lastTaker_;
};

}  // namespace fivefold
