/*
 * Looks up a font by name and builds a text with it; an unknown name gives a null font, not a null
 * text.
 */
#include "gameScene/fight/fightFonts.h"

namespace fivefold {

std::shared_ptr<BitmapString> fontText(Assets& assets, const BitmapText& fonts, std::string_view font,
                                       std::string_view text) {
    const auto found = fonts.fonts.find(font);
    return std::make_shared<BitmapString>(assets, found == fonts.fonts.end() ? nullptr : found->second, text);
}

}  // namespace fivefold
