#pragma once

#include <memory>
#include <string_view>

#include "engine/display/assets.h"
#include "gameScene/shared/bitmapText.h"

namespace fivefold {

/// A text of the collection pages in a bitmap font ("cardLVfont", "spfont" ...), anchored at `anchor` and scaled;
/// with no fonts, or a font not loaded, it draws nothing but keeps its text.
std::shared_ptr<BitmapString> collectionNumber(Assets& assets, const BitmapText* fonts, std::string_view font,
                                               Point anchor = {0.5, 0.5}, double scale = 1);

}  // namespace fivefold
