#pragma once

#include <string_view>

#include "assetBuilder/core/canvas.h"
#include "gameAnimSet/fontDescriptor.h"

namespace fivefold {

/// Lays `text` out glyph by glyph as the game's text renderer does, at one pixel of the sheet a pixel.
Canvas previewBitmapText(const FontDescriptor& font, const Canvas& sheet, std::u32string_view text);

}  // namespace fivefold
