#pragma once

#include <optional>

#include "engine/core/clock.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// What an action of the box page did. Every refusal leaves the record as it was.
enum class BoxAction {
    done,
    gone,          ///< No entry of that `posId`.
    notUsable,     ///< The item restores no stamina.
    inTeam,        ///< The card stands in one of the teams: the in-team notice.
    notAFragment,  ///< The possession composes into nothing.
    tooFewFragments,
    unknownEntry,  ///< The catalogue lacks what the action would add.
};

/// Drinks a stamina potion: stamina rises by its points, held to the maximum, and the potion is used up even at
/// full stamina.
BoxAction useItem(Player& player, int itemPosId, UnixTime now, const GameSet& gameSet);

/// Sells an item for its price in mat1, counted as earned.
BoxAction sellItem(Player& player, int itemPosId);
/// Sells a possession of the box for its price in mat2, counted as earned.
BoxAction sellPossession(Player& player, int possessionPosId);
/// Sells a card that stands in no team for one "mat31"; a possession it wears goes with it. The item box may
/// overflow by it.
BoxAction sellCard(Player& player, int cardPosId, const Catalogue& catalogue);

struct Composition {
    BoxAction result = BoxAction::gone;
    int posId = 0;  ///< The new possession.

    bool operator==(const Composition&) const = default;
};
/// The fragments of `fragmentPosId`'s kind owned, the entry itself included.
int fragmentsOwned(const Player& player, int fragmentPosId);
/// Composes `need` fragments of that kind (the first ones in the list's order) into one possession. Costs nothing
/// and ignores the box size.
Composition composePossession(Player& player, int fragmentPosId, const Catalogue& catalogue);

}  // namespace fivefold
