#pragma once

#include <optional>
#include <string>

#include "gameDataSet/catalogue.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// mat2 paid to take a possession off a card.
constexpr int takeOffPrice = 100;

enum class Equipping {
    done,
    cardGone,
    possessionGone,
    notEquippable,
    nothingWorn,
    notEnoughMat2,
    noSoul,
    unknownEntry
};

struct Equipped {
    Equipping result = Equipping::cardGone;
    std::optional<std::string> discarded;  ///< The possession the card wore before: it is used up, not returned.

    bool operator==(const Equipped&) const = default;
};
/// Puts a possession of the box on a card; the box loses it.
Equipped equipPossession(Player& player, int cardPosId, int possessionPosId);

/// Takes the worn possession off into the box (re-sorted), for 100 mat2 (counted as spent) or for one soul.
Equipping takeOffForMat2(Player& player, int cardPosId, const Catalogue& catalogue);
Equipping takeOffForSoul(Player& player, int cardPosId, const Catalogue& catalogue);

}  // namespace fivefold
