/*
 * Looks a font up by name and passes on an empty pointer when there is none, so callers can set
 * texts and positions without checking first.
 */
#include "gameScene/menu/collection/collectionFonts.h"

namespace fivefold {

std::shared_ptr<BitmapString> collectionNumber(Assets& assets, const BitmapText* fonts, std::string_view font,
                                               Point anchor, double scale) {
    std::shared_ptr<const BitmapFont> found;
    if (fonts) {
        if (const auto known = fonts->fonts.find(font); known != fonts->fonts.end()) found = known->second;
    }
    auto text = std::make_shared<BitmapString>(assets, std::move(found), "");
    text->anchor = anchor;
    text->setScale(scale);
    return text;
}

}  // namespace fivefold
