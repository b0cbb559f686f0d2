/*
 * Marks a card tile by slipping a veil in among its children and adding a blinking word as a
 * further child.
 */
#include "gameScene/menu/collection/partyMark.h"

#include <algorithm>

#include "engine/display/picture.h"
#include "engine/stage/stage.h"
#include "gameScene/menu/collection/collectionFonts.h"
#include "gameScene/menu/collection/flicker.h"

namespace fivefold {

void addPartyMark(Stage& stage, Scope& scope, const BitmapText* fonts, const Handle<DisplayObject>& drawn) {
    // An object that is not a `Group`, or none at all, gets no mark.
    auto* tile = dynamic_cast<Group*>(drawn.lock().get());
    if (!tile) return;
    // Over the card's picture, under its name and caption.
    constexpr std::size_t overPicture = 2;
    // The index is capped at the number of children: a tile with four gets the veil at 2, a tile
    // with only one gets it at 1, the end.
    tile->insertAt(std::min(overPicture, tile->children().size()),
                   stage.assets().picture("appDownload/teammenu/partymask.png"));
    auto text = collectionNumber(stage.assets(), fonts, "listzonefont", {0.5, 0.5}, 1.3);
    text->setText("PARTY");
    text->setPosition({0, 4});
    Handle<DisplayObject> shown = tile->add(text);
    flicker(stage, scope, shown);
}

}  // namespace fivefold
