/*
 * Keeps a group's children as a list from back to front and does the work that spans it:
 * inserting, reordering, measuring, hit testing, drawing and freeing. Removal takes two steps: an
 * object is first only marked, and counting, lookup, bounds and hits skip it; sweep later takes it
 * off the list. The sweepNeeded_ flags lead sweep from the top group down to what is to be freed,
 * so a flagged group needs flagged groups above it.
 */
#include "engine/display/group.h"

#include <algorithm>

#include "engine/display/drawWalk.h"

namespace fivefold {

Group::~Group() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        child->removed_ = true;  // Whoever still holds one is holding a removed object.
    }
}

void Group::insertAt(std::size_t index, std::shared_ptr<DisplayObject> child) {
    if (!child || child->removed_ || child.get() == this) return;
    for (const DisplayObject* above = parent_; above; above = above->parent_) {
        if (above == child.get()) return;  // A group cannot hold what holds it.
    }
    // The by-value pointer keeps the child alive while its old group, which may be this one, lets
    // go of it.
    if (child->parent_) child->parent_->detach(*child);
    child->parent_ = this;
    if (const auto* group = dynamic_cast<const Group*>(child.get()); group && group->sweepNeeded_) {
        // It was cut down while outside this tree; the sweep must find it from here.
        for (Group* above = this; above && !above->sweepNeeded_; above = above->parent_) above->sweepNeeded_ = true;
    }
    // The size is read after the detach: adding a child of three again asks for index 3, finds two
    // left and lands at 2.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
}

std::size_t Group::size() const {
    return static_cast<std::size_t>(std::ranges::count_if(children_, [](const auto& c) { return !c->removed_; }));
}

Handle<DisplayObject> Group::child(std::size_t index) const {
    for (const auto& child : children_) {
        if (child->removed_) continue;
        // Counts only children in place: with A, a removed one and C, index 1 gives C.
        if (index-- == 0) return child;
    }
    return {};
}

void Group::clear() {
    for (const auto& child : children_) child->removeSelf();
}

Point Group::anchorOffset() const {
    return anchorChildren ? DisplayObject::anchorOffset() : Point{};
}

Rect Group::extent() const {
    Rect bounds;
    for (const auto& child : children_) {
        if (child->removed_ || !child->visible) continue;
        bounds = bounds.united(child->localTransform().apply(child->extent()));
    }
    return bounds;
}

bool Group::hits(Point local) const {
    return std::ranges::any_of(children_, [&](const auto& child) {
        if (child->removed_ || !child->visible || child->alpha <= 0) return false;
        const Transform toChild = child->localTransform();
        // A transform without an inverse, such as one with a scale of zero, takes no hit.
        return toChild.invertible() && child->hits(toChild.inverse().apply(local));
    });
}

void Group::draw(DrawWalk& walk) const {
    for (const auto& child : children_) walk.drawChild(*child);
}

void Group::sweep() {
    // An unflagged group ends the descent, so an untouched subtree costs one test.
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    std::vector<std::shared_ptr<DisplayObject>> freed;  // Freed after the list is whole again.
    std::erase_if(children_, [&](auto& child) {
        if (!child->removed_) return false;
        // A handle's owner elsewhere may outlive the sweep, so the object must not point back to
        // this group.
        child->parent_ = nullptr;
        freed.push_back(std::move(child));
        return true;
    });
    for (const auto& child : children_) {
        if (auto* group = dynamic_cast<Group*>(child.get())) group->sweep();
    }
}

void Group::detach(const DisplayObject& child) {
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<DisplayObject>::get);
    if (found != children_.end()) children_.erase(found);
}

void Group::raise(const DisplayObject& child, bool front) {
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<DisplayObject>::get);
    if (found == children_.end()) return;
    if (front) {
        // Moves one child and keeps the order of the others: raising B in A, B, C gives A, C, B.
        std::rotate(found, found + 1, children_.end());
    } else {
        std::rotate(children_.begin(), found, found + 1);
    }
}

}  // namespace fivefold
