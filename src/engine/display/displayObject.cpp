/*
 * Implements the parts of touch events, masks and display objects that need more than their
 * headers. State that depends on the tree is worked out on demand by walking the parent links, so
 * nothing has to be updated when a group above changes. Removal sets a flag and marks the groups
 * above for a sweep, leaving the parent link in place.
 */
#include "engine/display/displayObject.h"

#include <cmath>

#include "engine/display/group.h"

namespace fivefold {

double TouchEvent::distance() const {
    return std::hypot(point.x - start.x, point.y - start.y);
}

void TouchEvent::takeFocus(const Handle<DisplayObject>& holder) const {
    if (control) control->setFocus(finger, holder ? holder : target);
}

void TouchEvent::releaseFocus() const {
    if (control) control->setFocus(finger, {});
}

void TouchEvent::clearKeyboardFocus() const {
    if (control) control->clearKeyboardFocus();
}

TouchEvent TouchEvent::makeSynthetic(const Handle<DisplayObject>& target, TouchPhase phase) {
    return {.phase = phase, .target = target, .synthetic = true};
}

bool sendSyntheticTouch(const Handle<DisplayObject>& target, TouchPhase phase) {
    const auto object = target.lock();
    if (!object || !object->onTouch) return false;
    // The copy also keeps the running function alive, since removeSelf() clears onTouch.
    const TouchListener listener = object->onTouch;  // The listener may remove its object.
    return listener(TouchEvent::makeSynthetic(target, phase));
}

bool Mask::admits(Point fromAnchor) const {
    const Rect within = area();
    if (!within.contains(fromAnchor)) return false;
    if (!picture) return true;
    const Size texture = picture->size();
    if (within.empty()) return false;
    // Scales from the mask's area to the picture's own size: with an area 100 wide from x = -50
    // and a picture 200 wide, x = 0 reads the picture at 100.
    const Point at{(fromAnchor.x - within.x) * texture.width / within.width,
                   (fromAnchor.y - within.y) * texture.height / within.height};
    return picture->opacityAt(at) > 0;
}

void DisplayObject::removeSelf() {
    if (removed_) return;
    removed_ = true;
    markSweep();
    onTouch = nullptr;  // Listeners often hold what holds the object.
    onTap = nullptr;
}

// Children of a removed group are not flagged themselves, hence the walk upwards.
bool DisplayObject::removed() const {
    for (const DisplayObject* object = this; object; object = object->parent_) {
        if (object->removed_) return true;
    }
    return false;
}

bool DisplayObject::shown() const {
    for (const DisplayObject* object = this; object; object = object->parent_) {
        // Each alpha is tested by itself, not the product: two levels at 0.5 still count as shown.
        if (object->removed_ || !object->visible || object->alpha <= 0) return false;
    }
    return true;
}

void DisplayObject::toFront() {
    if (parent_) parent_->raise(*this, true);
}

void DisplayObject::toBack() {
    if (parent_) parent_->raise(*this, false);
}

// For an extent of 100 by 50 at the origin and a centred anchor this is (50, 25), the point that
// localTransform() places at the object's position.
Point DisplayObject::anchorOffset() const {
    const Rect box = extent();
    return {box.x + anchor.x * box.width, box.y + anchor.y * box.height};
}

Transform DisplayObject::contentTransform() const {
    Transform total = localTransform();
    for (const DisplayObject* object = parent_; object; object = object->parent_) {
        // The right-hand map applies first, so each group's transform must go on the left as the
        // walk climbs.
        total = object->localTransform() * total;
    }
    return total;
}

Rect DisplayObject::contentBounds() const {
    return contentTransform().apply(extent());
}

bool DisplayObject::hits(Point local) const {
    return extent().contains(local);
}

void DisplayObject::markSweep() {
    // Stops at the first group already marked, taking those above it to be marked as well.
    for (Group* group = parent_; group && !group->sweepNeeded_; group = group->parent_) group->sweepNeeded_ = true;
}

}  // namespace fivefold
