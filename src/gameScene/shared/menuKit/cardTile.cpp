#include "gameScene/shared/menuKit/cardTile.h"

#include <string>

namespace fivefold {

CardTile::CardTile(Assets& assets) {
    add(assets.picture("appDownload/menu/slot.png"));
    const TextStyle style{.size = 16, .color = Color::rgb(0xffffff), .width = 84, .align = Align::centre, .outline = 2};
    name_ = add(assets.text("", style));
    name_->setPosition({0, -16});
    level_ = add(assets.text("", {.size = 18, .color = Color::rgb(0xffe08a), .align = Align::centre, .outline = 2}));
    level_->setPosition({0, 24});
}

void CardTile::show(const OwnedCard* card, const std::string& name) {
    name_->setText(card ? name : "");
    level_->setText(card ? "Lv " + std::to_string(card->lv) : "");
}

}  // namespace fivefold
