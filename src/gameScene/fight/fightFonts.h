#pragma once

#include <memory>
#include <string_view>

#include "engine/display/assets.h"
#include "gameScene/shared/bitmapText.h"

namespace fivefold {

/// A text in one of the game's bitmap fonts, by the font's name ("skillfont", "healFont"); a font that is not
/// loaded draws nothing.
std::shared_ptr<BitmapString> fontText(Assets& assets, const BitmapText& fonts, std::string_view font,
                                       std::string_view text);

}  // namespace fivefold
