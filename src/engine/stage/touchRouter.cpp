#include "engine/stage/touchRouter.h"

namespace fivefold {

namespace {

/// Whether `point` (in the object's parent's units) falls on what the object draws; collects the objects with a
/// listener on the way, front first.
bool collect(const std::shared_ptr<DisplayObject>& object, Point point,
             std::vector<std::shared_ptr<DisplayObject>>& found) {
    if (object->removed() || !object->visible || object->alpha <= 0) return false;
    const Transform toParent = object->localTransform();
    if (!toParent.invertible()) return false;
    const Point local = toParent.inverse().apply(point);
    if (object->mask) {
        const Point origin = object->anchorOffset();
        if (!object->mask->admits(local - origin)) return false;
    }
    bool hit = false;
    if (const auto* group = dynamic_cast<const Group*>(object.get())) {
        const auto& children = group->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            hit = collect(*child, local, found) || hit;
        }
    } else {
        hit = object->hits(local);
    }
    if (hit && object->hasListener()) found.push_back(object);
    return hit;
}

}  // namespace

std::vector<std::shared_ptr<DisplayObject>> TouchRouter::hitsAt(Point point) const {
    std::vector<std::shared_ptr<DisplayObject>> found;
    const auto& children = root_.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) collect(*child, point, found);
    return found;
}

TouchRouter::Finger* TouchRouter::state(int finger) {
    const auto found = fingers_.find(finger);
    return found == fingers_.end() ? nullptr : &found->second;
}

void TouchRouter::deliver(const TouchInput& input) {
    if (input.phase == TouchPhase::began) {
        if (!multitouch_ && !fingers_.empty() && !fingers_.contains(input.finger)) return;
        fingers_[input.finger] = Finger{.start = input.point};
    }
    Finger* finger = state(input.finger);
    if (!finger) return;
    finger->last = input.point;
    const TouchEvent event{
        .phase = input.phase, .point = input.point, .start = finger->start, .finger = input.finger, .control = this};
    if (finger->focused) {
        // The holder hears the rest of the touch even when hidden; a holder that is gone takes it with it.
        if (const auto holder = finger->focus.lock()) offer(holder, event);
    } else if (!finger->consumed || finger->began) {
        deliverUnfocused(event);
    }
    if (input.phase != TouchPhase::ended && input.phase != TouchPhase::cancelled) return;
    // Listeners may have ended every touch meanwhile; the finger is looked up anew after each call.
    finger = state(input.finger);
    if (!finger) return;
    const Finger done = *finger;
    fingers_.erase(input.finger);
    if (input.phase == TouchPhase::ended) tap(done, input.point);
}

void TouchRouter::deliverUnfocused(const TouchEvent& event) {
    for (const auto& object : hitsAt(event.point)) {
        const bool consumed = offer(object, event);
        Finger* finger = state(event.finger);
        if (!finger) return;
        if (consumed) {
            if (event.phase == TouchPhase::began) {
                finger->began = object;
                finger->consumed = true;
                lastTaker_ = Taker(object.get());
            }
            return;
        }
        if (finger->focused) return;  // A listener that took the focus without consuming still ends the search.
    }
}

bool TouchRouter::offer(const std::shared_ptr<DisplayObject>& object, TouchEvent event) const {
    if (!object->onTouch || object->removed()) return false;
    event.target = object;
    const TouchListener listener = object->onTouch;  // A copy: the listener may remove its own object.
    return listener(event);
}

void TouchRouter::tap(const Finger& finger, Point point) {
    if (finger.consumed && !finger.began) return;  // What took the touch was destroyed: the release is nobody's.
    const double dx = point.x - finger.start.x, dy = point.y - finger.start.y;
    if (dx * dx + dy * dy > tapDistance * tapDistance) return;
    for (const auto& object : hitsAt(point)) {
        if (object->onTap && !object->removed()) {
            const TapListener listener = object->onTap;
            if (listener({.point = point, .target = object})) {
                lastTaker_ = Taker(object.get());
                return;
            }
        }
        if (object.get() == finger.began.get()) return;  // Nothing behind what took the touch hears its tap.
    }
}

void TouchRouter::setFocus(int finger, const Handle<DisplayObject>& holder) {
    Finger* state = this->state(finger);
    if (!state) return;
    const auto previous = state->focus.lock();
    state->focus = holder;
    state->focused = static_cast<bool>(holder);
    if (holder) {
        state->began = holder;
        state->consumed = true;
        lastTaker_ = Taker(holder.get());
    }
    if (previous && holder && previous.get() != holder.get()) {
        // Handing over: the former holder hears that the touch is no longer its own.
        offer(previous,
              {.phase = TouchPhase::cancelled, .point = state->last, .start = state->start, .finger = finger});
    }
}

void TouchRouter::clearKeyboardFocus() {
    if (clearKeyboard_) clearKeyboard_();
}

Handle<DisplayObject> TouchRouter::focus(int finger) const {
    const auto found = fingers_.find(finger);
    return found == fingers_.end() ? Handle<DisplayObject>() : found->second.focus;
}

void TouchRouter::cancelAll() {
    const auto fingers = fingers_;
    fingers_.clear();
    for (const auto& [number, finger] : fingers) {
        if (const auto holder = finger.focus.lock()) {
            offer(holder,
                  {.phase = TouchPhase::cancelled, .point = finger.last, .start = finger.start, .finger = number});
        }
    }
}

}  // namespace fivefold
