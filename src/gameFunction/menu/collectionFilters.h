#pragma once

#include "gameFunction/player/player.h"

namespace fivefold {

/// What the box grids serve: the box page itself, the strengthening item picker, the possession picker of the card
/// details page.
enum class PickingMode { box, strengthening, equipping };

/// Whether an item tile is dimmed in this mode.
bool itemDimmed(const OwnedItem& item, PickingMode mode);
/// Whether the item pop-up's action button (use, or choose) acts.
bool itemActionEnabled(const OwnedItem& item, PickingMode mode);
/// Whether a possession tile is dimmed, and whether a tap on it opens a pop-up.
bool possessionDimmed(const OwnedPossession& possession, PickingMode mode);
bool possessionOpens(const OwnedPossession& possession, PickingMode mode);

/// The pop-up a possession opens: the compose pop-up for a fragment, else the possession pop-up, whose button is
/// equip in the possession picker and sell elsewhere.
enum class PossessionPopUp { compose, sell, equip };
PossessionPopUp possessionPopUp(const OwnedPossession& possession, PickingMode mode);

/// Whether the compose button shows: enough fragments of this kind are owned.
bool canCompose(const Player& player, int fragmentPosId);

}  // namespace fivefold
