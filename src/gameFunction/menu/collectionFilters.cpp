/*
 * Decides from an entry and the picking mode what a grid dims, opens and enables, changing
 * nothing. The possession answers build on one fragment test, so the dimming and the choice of
 * pop-up agree.
 */
#include "gameFunction/menu/collectionFilters.h"

#include "gameFunction/menu/boxActions.h"
#include "gameFunction/menu/strengthening.h"
#include "gameFunction/player/ownedLists.h"

namespace fivefold {

namespace {

constexpr int potionProperty = 4;

// Every `equip` value but 1 counts as a fragment, matching the test by which `equipPossession`
// refuses.
bool fragment(const OwnedPossession& possession) {
    return possession.equip != 1;
}

}  // namespace

bool itemDimmed(const OwnedItem& item, PickingMode mode) {
    return mode == PickingMode::strengthening && !canStrengthenWith(item);
}

bool itemActionEnabled(const OwnedItem& item, PickingMode mode) {
    if (mode == PickingMode::strengthening) return canStrengthenWith(item);
    return item.property == potionProperty;
}

bool possessionDimmed(const OwnedPossession& possession, PickingMode mode) {
    return mode == PickingMode::equipping && fragment(possession);
}

bool possessionOpens(const OwnedPossession& possession, PickingMode mode) {
    return !possessionDimmed(possession, mode);
}

PossessionPopUp possessionPopUp(const OwnedPossession& possession, PickingMode mode) {
    if (fragment(possession)) return PossessionPopUp::compose;
    return mode == PickingMode::equipping ? PossessionPopUp::equip : PossessionPopUp::sell;
}

bool canCompose(const Player& player, int fragmentPosId) {
    const auto position = findCsp(player, fragmentPosId);
    if (!position) return false;
    const auto& entry = player.myCsp[*position];
    // Stricter than the fragment test: `equip` must be exactly 0. A `need` of 0 is refused, as any
    // count would satisfy it; a `need` of 3 with 2 owned fails too.
    return entry.equip == 0 && entry.need > 0 && fragmentsOwned(player, fragmentPosId) >= entry.need;
}

}  // namespace fivefold
