#pragma once

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "gameScene/shared/bitmapText.h"

namespace fivefold {

class Stage;

/// Lays the party mark over a card tile of a grid: a veil over the card's picture and "PARTY", which blinks for
/// as long as the tile lives (shown 2000 ms, out over 1000 ms, hidden 500 ms, in over 1000 ms). The blink belongs
/// to `scope` and ends with the tile.
void addPartyMark(Stage& stage, Scope& scope, const BitmapText* fonts, const Handle<DisplayObject>& tile);

}  // namespace fivefold
