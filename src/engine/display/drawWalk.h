#pragma once

#include "engine/core/geometry.h"
#include "engine/ports/graphics.h"

namespace fivefold {

class DisplayObject;

/// Carries transform, colour, brightness and clip down the tree while it is drawn. It allocates nothing.
class DrawWalk {
public:
    DrawWalk(Canvas& canvas, Graphics& graphics);

    /// Draws `object` as it lies in its parent, under everything the walk carries now.
    void drawChild(const DisplayObject& object);
    /// Draws `object` as if its parent were the content area.
    void drawRoot(const DisplayObject& object) { drawChild(object); }

    /// Fills `area` of the object's units with `source` of `texture` (or plain colour for null).
    void quad(const Texture* texture, const Rect& source, const Rect& area, Color color = {});

    const Transform& transform() const { return transform_; }
    Graphics& graphics() { return graphics_; }
    Canvas& canvas() { return canvas_; }
    /// What can be seen now: the window, cut by every clip above.
    const Rect& clip() const { return clip_; }

private:
    void drawMasked(const DisplayObject& object);

    Canvas& canvas_;
    Graphics& graphics_;
    Transform transform_;
    Color color_;
    double brightness_ = 0;
    Rect clip_;
    int clips_ = 0;
};

}  // namespace fivefold
