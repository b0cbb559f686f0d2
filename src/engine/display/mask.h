#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/ports/graphics.h"

namespace fivefold {

/// Limits drawing and touches of an object and its children. A shaped mask shows as far as its picture is opaque;
/// one without a picture is a plain clip of `size`. It is centred on the object's origin, moved by `offset`, in
/// the object's own units, so it turns and scales with the object.
struct Mask {
    std::shared_ptr<Texture> picture;
    Size size;
    Point offset;
    std::string file;

    static Mask clip(Size size, Point offset = {}) { return {.size = size, .offset = offset}; }
    Rect area() const { return {offset.x - size.width / 2, offset.y - size.height / 2, size.width, size.height}; }
    /// Whether a point in the object's own units lies within what the mask lets through.
    bool admits(Point local) const;
};

}  // namespace fivefold
