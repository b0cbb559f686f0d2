#pragma once

#include <memory>
#include <vector>

#include "engine/display/displayObject.h"

namespace fivefold {

/// Holds children, drawn in order (the last in front). A group's origin lies at its position unless it anchors on
/// its children, whose common bounds then take the anchor like a picture's extent.
class Group : public DisplayObject {
public:
    Group() = default;
    ~Group() override;

    bool anchorChildren = false;

    /// Puts `child` in front, taking it from any group it was in. A removed child is not taken.
    template <class T>
    Handle<T> add(std::shared_ptr<T> child) {
        insertAt(children_.size(), child);
        return Handle<T>(child);
    }
    template <class T>
    Handle<T> add(const Handle<T>& child) {
        return add(child.lock());
    }
    /// Puts `child` at `index` from the back.
    void insertAt(std::size_t index, std::shared_ptr<DisplayObject> child);

    /// Children in place, back to front; removed ones are skipped.
    std::size_t size() const;
    Handle<DisplayObject> child(std::size_t index) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    /// Removes every child.
    void clear();

    Rect extent() const override;
    Point anchorOffset() const override;
    bool hits(Point local) const override;
    void draw(DrawWalk& walk) const override;

    /// Frees removed objects below; the engine calls it between events.
    void sweep();

private:
    friend class DisplayObject;
    void detach(const DisplayObject& child);
    void raise(const DisplayObject& child, bool front);

    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool sweepNeeded_ = false;
};

/// A new object to insert into a group.
template <class T, class... Arguments>
std::shared_ptr<T> make(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

}  // namespace fivefold
