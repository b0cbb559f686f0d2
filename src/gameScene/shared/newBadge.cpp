/*
 * Builds the unread-news sprite with its sequence already chosen, so that a caller only inserts,
 * shows and plays it.
 */
#include "gameScene/shared/newBadge.h"

namespace fivefold {

std::shared_ptr<Sprite> makeNewBadge(Assets& assets, SheetShelf& shelf) {
    const auto sheet = shelf.sheet(assets, "sprite/new");
    // Repeated names hold a picture: 1700 ms over eleven entries is about 155 ms each, so the
    // closing "1"s rest about 620 ms.
    const std::vector<std::string> names = {"1", "1", "2", "3", "4", "5", "6", "1", "1", "1", "1"};
    auto badge = assets.sprite(sheet, {{.name = "new", .frames = framesNamed(sheet->frames, names), .time = 1700ms}});
    badge->setSequence("new");
    badge->pause();
    badge->visible = false;
    return badge;
}

}  // namespace fivefold
