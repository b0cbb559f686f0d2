#pragma once

#include <optional>

#include "engine/core/clock.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// The five things the store sells, one soul each. The numbers are those of the maximum notices less one.
enum class StoreGood { stamina, teamSlot, cardBox, stuffBox, cspBox };

/// What the store's button opens: the sale dialog with its two numbers, or the good's maximum notice (1 to 5).
struct StoreOffer {
    bool open = false;
    int before = 0;  ///< `maxteam` or the box size; 0 for stamina.
    int after = 0;
    int maximumNotice = 0;  ///< When not open.

    bool operator==(const StoreOffer&) const = default;
};
StoreOffer storeOffer(const Player& player, StoreGood good, const GameSet& gameSet);

enum class Purchase { done, noSoul, atMaximum };
/// Sells one good for one soul and raises its counter. Stamina is sold even when the clock filled it meanwhile;
/// the team slot and the boxes are held to their maximum. A new team starts with the card of `posId` 1 while that
/// card is owned, else with the current team's first card. The caller shows the store page on `noSoul`.
Purchase buyStoreGood(Player& player, StoreGood good, UnixTime now, const GameSet& gameSet);

/// The card a newly bought team starts with; nothing when no card is owned.
std::optional<int> newTeamLeader(const Player& player);

}  // namespace fivefold
