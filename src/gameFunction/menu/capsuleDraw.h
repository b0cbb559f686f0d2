#pragma once

#include <span>
#include <string>

#include "engine/core/random.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// A capsule draw costs this much soul.
constexpr int capsulePrice = 5;

struct CapsuleDraw {
    enum class Outcome { drawn, boxFull, noSoul, noCard };
    Outcome outcome = Outcome::noCard;
    int posId = 0;       ///< The new card, when drawn: the details page opens on it after the show.
    std::string cardId;  ///< "c" and its number.
    bool rare = false;   ///< The card's grade is 1: the rare reveal plays.

    bool operator==(const CapsuleDraw&) const = default;
};

/// Whether the draw button opens the confirm dialog (or the box-full dialog).
bool capsuleBoxHasRoom(const Player& player);

/// The confirmed draw: with room in the card box and 5 soul, draws by `chances` (the server's list, or empty for
/// the built-in one), adds the card, pays and counts the draw. A drawn id the catalogue lacks costs nothing and
/// changes nothing. On `noSoul` the caller shows the store page.
CapsuleDraw drawCapsule(Player& player, std::span<const int> chances, Random& random, const Catalogue& catalogue,
                        const GameSet& gameSet);

}  // namespace fivefold
