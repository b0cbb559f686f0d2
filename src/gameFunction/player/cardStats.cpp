/*
 * Works out a card's fighting figures from its base values, its level and its plus values.
 * cardPreSet only calculates; cardConstitution stores its result for the card's own level, and
 * updateCards does so for the whole list. The base and plus values are read but not written here,
 * so the figures can be rebuilt whenever one of them changes.
 */
#include "gameFunction/player/cardStats.h"

#include <algorithm>
#include <cmath>

#include "gameFunction/tools/numbers.h"

namespace fivefold {

namespace {

double raceFactor(int racetype, const GameSet& gameSet) {
    if (racetype == 0) return gameSet.race_0;
    if (racetype == 1) return gameSet.race_1;
    return gameSet.race_2;
}

}  // namespace

CardStats cardPreSet(const OwnedCard& card, int lv, const Catalogue& catalogue, const GameSet& gameSet) {
    // Level 1 gives a growth of 1 and so the bare base values; `racetype` 0 at level 11 gives 0.04
    // * 10 + 1 = 1.4.
    const double growth = raceFactor(card.racetype, gameSet) * (lv - 1) + 1;
    CardStats stats;
    const double vit = stats.inGameVIT = card.bVitality * growth + card.vitPlus;
    const double pow = stats.inGamePOW = card.bPower * growth + card.powPlus;
    const double agi = stats.inGameAGI = card.bAgility * growth + card.agiPlus;
    stats.hp = ceilWhole(6 * vit + 3 * pow) + card.hpPlus;
    stats.damage = ceilWhole(pow + 0.2 * agi) + card.atkPlus;
    // Without any VIT or POW (no card is built so) the shares below have no meaning; only the plus values count.
    stats.avoid = vit / 1.2 + pow > 0 ? ceilWhole(7 * agi * pow / (vit / 1.2 + pow) + card.avoidPlus) : card.avoidPlus;
    stats.crit = vit > 0 ? ceilWhole(150 * agi * (0.5 * pow / vit) * 0.15 + card.critPlus) : card.critPlus;
    // Numbers are equal in every language; a card the catalogue no longer has keeps what it holds.
    const auto record = catalogue.getCharAttr(card.id, Language::english);
    // Starts from the catalogue's figure because the card's own `hitCorrect` already contains
    // `hitPlus`; adding to that would count the plus again at each call.
    stats.hitCorrect = record ? record->hitCorrect + card.hitPlus : card.hitCorrect;
    return stats;
}

void cardConstitution(OwnedCard& card, const Catalogue& catalogue, const GameSet& gameSet) {
    const auto stats = cardPreSet(card, card.lv, catalogue, gameSet);
    card.inGameVIT = stats.inGameVIT;
    card.inGamePOW = stats.inGamePOW;
    card.inGameAGI = stats.inGameAGI;
    card.hp = stats.hp;
    card.damage = stats.damage;
    card.avoid = stats.avoid;
    card.crit = stats.crit;
    card.hitCorrect = stats.hitCorrect;
}

void updateCards(Player& player, const Catalogue& catalogue, const GameSet& gameSet) {
    for (auto& card : player.myCards) cardConstitution(card, catalogue, gameSet);
}

StarRating cardStars(const CardRecord& record) {
    // The division is between whole numbers: with 1000 per star, 999 gives 1 star, 1000 gives 2,
    // and 4000 or more gives 5.
    const auto stars = [](double value, int perStar) { return std::min(5, ceilWhole(value) / perStar + 1); };
    return {stars(record.inGameVIT, 1000), stars(record.inGamePOW, 200), stars(record.inGameAGI, 200)};
}

}  // namespace fivefold
