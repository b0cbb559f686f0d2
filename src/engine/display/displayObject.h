#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/display/handle.h"
#include "engine/display/mask.h"
#include "engine/display/touchEvent.h"

namespace fivefold {

class Group;
class DrawWalk;

enum class TextKind { system, bitmap, alert, field };

/// A text that an object shows, as an inspection reports it.
struct Caption {
    std::string text;
    TextKind kind = TextKind::system;
};

/// Something in the display tree. Its parent owns it; everyone else holds a `Handle`. Removal marks it gone at
/// once (handles empty, nothing drawn or touched) and frees it between events.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    double x = 0, y = 0;
    double xScale = 1, yScale = 1;  ///< Negative values mirror.
    double rotation = 0;            ///< Degrees, clockwise.
    double alpha = 1;               ///< Multiplies down the tree; at 0 the object takes no touches.
    bool visible = true;
    Point anchor{0.5, 0.5};  ///< Within the object's extent, from (0, 0) top left to (1, 1) bottom right.
    Color tint;              ///< Multiplies the colours of the object and its children.
    double brightness = 0;   ///< The brightness filter's intensity, from 0 to 1; tweenable.
    std::optional<Mask> mask;
    std::string id;  ///< Tells apart buttons that share a handler.

    TouchListener onTouch;
    TapListener onTap;

    void setPosition(Point to) { x = to.x, y = to.y; }
    void setScale(double both) { xScale = yScale = both; }
    Point position() const { return {x, y}; }

    Group* parent() const { return parent_; }
    /// Detaches from the parent; the object is freed between events. Removing twice does nothing.
    void removeSelf();
    /// True once it or a group above it was removed.
    bool removed() const;
    /// Shown: in place, visible and not fully transparent, and so are all groups above it.
    bool shown() const;

    void toFront();
    void toBack();

    /// The extent in the object's own units, before anchoring; empty for an empty group.
    virtual Rect extent() const = 0;
    /// Where the extent's top left lies relative to the object's position, before scale and rotation.
    virtual Point anchorOffset() const;
    /// Object units to the parent's units. Inline: the draw walk calls it for every object.
    Transform localTransform() const {
        const Point offset = anchorOffset();
        if (rotation == 0) return {xScale, 0, 0, yScale, x - xScale * offset.x, y - yScale * offset.y};
        return Transform::placing({x, y}, {xScale, yScale}, rotation) * Transform::translation({-offset.x, -offset.y});
    }
    /// Object units to content units, through every group above.
    Transform contentTransform() const;
    /// The upright rectangle that the object covers on the screen.
    Rect contentBounds() const;

    /// Whether a point in the object's units (anchor applied) hits what it draws.
    virtual bool hits(Point local) const;
    virtual void draw(DrawWalk& walk) const = 0;

    bool hasListener() const { return onTouch || onTap; }
    /// The text the object shows, for inspection; a group with a caption is reported as one text.
    virtual std::optional<Caption> caption() const { return std::nullopt; }

protected:
    /// Marks the branch of the tree above for a sweep.
    void markSweep();

private:
    friend class Group;
    friend class DrawWalk;
    Group* parent_ = nullptr;
    bool removed_ = false;
};

/// What an empty handle to some display object reaches: it draws nothing and belongs to no tree.
class InertObject final : public DisplayObject {
public:
    Rect extent() const override { return {}; }
    void draw(DrawWalk&) const override {}
};

template <>
struct StandInFor<DisplayObject> {
    using type = InertObject;
};

}  // namespace fivefold
