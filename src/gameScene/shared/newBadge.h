#pragma once

#include <memory>

#include "engine/display/sprite.h"
#include "gameScene/fight/sheetShelf.h"

namespace fivefold {

/// The "new" badge that marks unread news: the downloaded sheet "sprite/new", eleven frames ("1", "1", "2" ...
/// "6", then "1" four times) in 1700 ms, without end; at (0, 0), paused and hidden. The caller inserts it, then
/// shows and plays it.
std::shared_ptr<Sprite> makeNewBadge(Assets& assets, SheetShelf& shelf);

}  // namespace fivefold
