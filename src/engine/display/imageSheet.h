#pragma once

#include <memory>
#include <string>

#include "engine/core/sheet.h"
#include "engine/ports/graphics.h"

namespace fivefold {

/// A sheet picture with the frames of its descriptor. The descriptor's rectangles are in content units over
/// `frames.contentSize`, whichever "@2x" or "@4x" picture was loaded, so one descriptor serves all three.
struct ImageSheet {
    std::string file;
    std::shared_ptr<Texture> texture;  ///< Null when the picture is missing: its frames draw nothing.
    Sheet frames;

    /// Where `frame` lies within the loaded picture.
    Rect source(const SheetFrame& frame) const;
};

}  // namespace fivefold
