/*
 * Draws one card slot as a frame picture with two texts over it, and swaps the portrait between
 * them whenever another card is shown. The frame and texts are made once; the portrait is made
 * anew by each call that has a card.
 */
#include "gameScene/shared/menuKit/cardTile.h"

#include <string>

namespace fivefold {

std::string listLevelText(int lv) {
    return (lv < 10 ? " LV." : "LV.") + std::to_string(lv);
}

CardTile::CardTile(Assets& assets, Level level) : assets_(&assets), form_(level) {
    add(assets.picture("appDownload/menu/slot.png"));
    const TextStyle style{.size = 16, .color = Color::rgb(0xffffff), .width = 84, .align = Align::centre, .outline = 2};
    name_ = add(assets.text("", style));
    name_->setPosition({0, -16});
    level_ = add(assets.text("", {.size = 18, .color = Color::rgb(0xffe08a), .align = Align::centre, .outline = 2}));
    level_->setPosition({0, 24});
}

void CardTile::show(const OwnedCard* card, const std::string& name) {
    // The old portrait goes first, even when no card follows, so that portraits never pile up.
    if (auto old = portrait_.get()) old->removeSelf();
    portrait_ = {};
    bool drawn = false;
    if (card && assets_) {
        auto portrait = assets_->picture("appDownload/teammenu/listzone/" + card->id + ".png");
        drawn = !portrait->missing();
        // Inside the frame's border, behind the level.
        constexpr double inFrame = 0.76;
        portrait->xScale = portrait->yScale = inFrame;
        // The handle is taken before the move below, which empties the local pointer.
        portrait_ = Handle<Picture>(portrait);
        // Index 1 is just above the frame, the first child, and under both texts.
        insertAt(1, std::move(portrait));
    }
    name_->setText(card && !drawn ? name : "");
    if (!card) return level_->setText("");
    level_->setText(form_ == Level::list ? listLevelText(card->lv) : "Lv " + std::to_string(card->lv));
}

}  // namespace fivefold
