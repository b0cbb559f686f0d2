/*
 * Moves possessions between the box and a card. The card keeps only the possession's `no`, so
 * equipping deletes the box entry and taking off creates a new one from the catalogue. Both
 * take-offs check first, then pay, then move, so a refused one costs nothing.
 */
#include "gameFunction/menu/equipping.h"

#include "gameFunction/menu/soul.h"
#include "gameFunction/player/newEntries.h"
#include "gameFunction/player/ownedLists.h"

namespace fivefold {

namespace {

/// Checks a take-off; the payment is the caller's, after it.
Equipping checkTakeOff(const Player& player, int cardPosId, const Catalogue& catalogue) {
    const auto card = findCards(player, cardPosId);
    if (!card) return Equipping::cardGone;
    const auto& worn = player.myCards[*card].csp;
    if (!worn || worn->empty()) return Equipping::nothingWorn;
    // Tested before payment, because the new box entry is built from the catalogue.
    if (!catalogue.getCsp(*worn, languageOf(player))) return Equipping::unknownEntry;
    return Equipping::done;
}

// Call only after `checkTakeOff` answered `done`: the card's position and its `csp` are
// dereferenced untested.
void takeOff(Player& player, int cardPosId, const Catalogue& catalogue) {
    auto& card = player.myCards[*findCards(player, cardPosId)];
    newCsp(player, *card.csp, catalogue);
    // Cleared only after `newCsp` has read the name from it.
    card.csp.reset();
    resortData(player.myCsp, player.cspSort);
}

}  // namespace

Equipped equipPossession(Player& player, int cardPosId, int possessionPosId) {
    const auto card = findCards(player, cardPosId);
    if (!card) return {Equipping::cardGone};
    const auto possession = findCsp(player, possessionPosId);
    if (!possession) return {Equipping::possessionGone};
    if (player.myCsp[*possession].equip != 1) return {Equipping::notEquippable};
    auto& worn = player.myCards[*card].csp;
    // `worn` refers to the card's own field, so the old name is copied here before the next line
    // overwrites it.
    Equipped result{Equipping::done, worn && !worn->empty() ? worn : std::nullopt};
    // Read `no` before the removal, after which this position no longer means the same entry.
    worn = player.myCsp[*possession].no;
    removeAt(player.myCsp, *possession);
    return result;
}

Equipping takeOffForMat2(Player& player, int cardPosId, const Catalogue& catalogue) {
    const auto check = checkTakeOff(player, cardPosId, catalogue);
    if (check != Equipping::done) return check;
    // Exactly 100 is enough and leaves 0; 99 is refused.
    if (player.mat2 < takeOffPrice) return Equipping::notEnoughMat2;
    player.mat2 -= takeOffPrice;
    player.mat2Cal.cost += takeOffPrice;
    takeOff(player, cardPosId, catalogue);
    return Equipping::done;
}

Equipping takeOffForSoul(Player& player, int cardPosId, const Catalogue& catalogue) {
    const auto check = checkTakeOff(player, cardPosId, catalogue);
    if (check != Equipping::done) return check;
    if (!paySoul(player, 1)) return Equipping::noSoul;
    takeOff(player, cardPosId, catalogue);
    return Equipping::done;
}

}  // namespace fivefold
