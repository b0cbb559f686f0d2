#pragma once

#include "gameDataSet/catalogue.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// A card's fighting figures at one level. VIT, POW and AGI keep their fractions.
struct CardStats {
    double inGameVIT = 0;
    double inGamePOW = 0;
    double inGameAGI = 0;
    int hp = 0;
    int damage = 0;
    int avoid = 0;
    int crit = 0;
    int hitCorrect = 0;

    bool operator==(const CardStats&) const = default;
};

/// What the card would have at level `lv`; the entry is not changed. The same figures the battles' fighters get.
CardStats cardPreSet(const OwnedCard& card, int lv, const Catalogue& catalogue, const GameSet& gameSet);
/// Writes the figures of the card's own level into it; a second call changes nothing.
void cardConstitution(OwnedCard& card, const Catalogue& catalogue, const GameSet& gameSet);
void updateCards(Player& player, const Catalogue& catalogue, const GameSet& gameSet);

/// One to five stars for each of VIT, POW and AGI, from a card record's level-1 figures.
struct StarRating {
    int vit = 0;
    int pow = 0;
    int agi = 0;

    bool operator==(const StarRating&) const = default;
};
StarRating cardStars(const CardRecord& record);

}  // namespace fivefold
