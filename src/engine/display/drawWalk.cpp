/*
 * Draws the display tree by recursion, carrying the combined transform, colour, brightness and
 * clip down to the canvas. drawChild() merges an object's own values into that state, lets the
 * object draw itself, directly or through drawMasked(), and restores the state for the next
 * sibling. The quads that an object sends through quad() pick up the state current at that moment.
 */
#include "engine/display/drawWalk.h"

#include <algorithm>

#include "engine/display/displayObject.h"

namespace fivefold {

// The clip starts as the visible area, so quad() can drop off-screen quads before any mask is met.
DrawWalk::DrawWalk(Canvas& canvas, Graphics& graphics)
    : canvas_(canvas), graphics_(graphics), clip_(canvas.visibleArea()) {}

void DrawWalk::drawChild(const DisplayObject& object) {
    if (object.removed_ || !object.visible || object.alpha <= 0) return;
    const Transform outerTransform = transform_;
    const Color outerColor = color_;
    const double outerBrightness = brightness_;

    transform_ = outerTransform * object.localTransform();
    Color own = object.tint;
    own.alpha *= static_cast<float>(std::min(object.alpha, 1.0));
    color_ = outerColor * own;
    // Brightness adds up while colour multiplies: 0.7 within 0.5 is capped at 1, whereas alpha 0.5
    // within 0.5 gives 0.25.
    brightness_ = std::min(1.0, outerBrightness + object.brightness);
    // Inside a clip, whole branches that lie outside it are skipped: scrolled-away rows cost nothing.
    const bool outside = clips_ > 0 && !clip_.overlaps(transform_.apply(object.extent()));
    if (!outside) {
        if (object.mask) {
            drawMasked(object);
        } else {
            object.draw(*this);
        }
    }
    transform_ = outerTransform;
    color_ = outerColor;
    brightness_ = outerBrightness;
}

void DrawWalk::drawMasked(const DisplayObject& object) {
    const Mask& mask = *object.mask;
    // The mask's area is measured from the anchor point; adding the anchor offset brings it into
    // the object's own units, which transform_ expects.
    const Point origin = object.anchorOffset();
    const Rect area = mask.area();
    const Rect placed{origin.x + area.x, origin.y + area.y, area.width, area.height};
    if (mask.picture) {
        const Size size = mask.picture->size();
        Quad quad{.texture = mask.picture.get(), .source = {0, 0, size.width, size.height}};
        quad.transform =
            transform_ * Transform{placed.width / size.width, 0, 0, placed.height / size.height, placed.x, placed.y};
        // A picture mask leaves clip_ as it was, so it causes no extra skipping of branches below.
        canvas_.pushMask(quad);
        object.draw(*this);
        canvas_.popMask();
        return;
    }
    const Rect outerClip = clip_;
    // Nested clips can only shrink. For a turned object the clip is the upright rectangle around
    // the turned area.
    clip_ = clip_.intersection(transform_.apply(placed));
    ++clips_;
    canvas_.pushClip(clip_);
    object.draw(*this);
    canvas_.popClip();
    --clips_;
    clip_ = outerClip;
}

void DrawWalk::quad(const Texture* texture, const Rect& source, const Rect& area, Color color) {
    if (area.empty() || source.width <= 0 || source.height <= 0) return;
    const bool asIs = area.x == 0 && area.y == 0 && area.width == source.width && area.height == source.height;
    // Maps a rectangle of the source's size at the origin onto `area`: a source 50 wide drawn 100
    // wide at x = 10 is scaled by 2, then moved by 10. When the two already match, the
    // multiplication is saved.
    const Transform placed = asIs ? transform_ : transform_ * Transform{area.width / source.width,   0,      0,
                                                                        area.height / source.height, area.x, area.y};
    if (!clip_.overlaps(placed.apply(Rect{0, 0, source.width, source.height}))) return;
    canvas_.draw({.texture = texture,
                  .source = source,
                  .transform = placed,
                  .color = color_ * color,
                  .brightness = brightness_});
}

}  // namespace fivefold
