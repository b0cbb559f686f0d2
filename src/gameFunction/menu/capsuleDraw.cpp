/*
 * Carries out a capsule draw so that a refusal costs nothing: room and soul are tested first, the
 * card is added next, and payment and counting come last.
 */
#include "gameFunction/menu/capsuleDraw.h"

#include "gameFunction/menu/soul.h"
#include "gameFunction/player/capsule.h"
#include "gameFunction/player/newEntries.h"

namespace fivefold {

bool capsuleBoxHasRoom(const Player& player) {
    return std::ssize(player.myCards) < player.cardBox;
}

CapsuleDraw drawCapsule(Player& player, std::span<const int> chances, Random& random, const Catalogue& catalogue,
                        const GameSet& gameSet) {
    using Outcome = CapsuleDraw::Outcome;
    if (!capsuleBoxHasRoom(player)) return {.outcome = Outcome::boxFull};
    if (player.mat3 < capsulePrice) return {.outcome = Outcome::noSoul};
    // Drawing can change `capsuleCard` through the player reference, so the old value is kept to
    // put back if the card can't be added.
    const std::string before = player.capsuleCard;
    const std::string cardId = capsuleCard(player, chances, random, gameSet);
    const auto posId = newCards(player, cardId, catalogue, gameSet);
    if (!posId) {
        player.capsuleCard = before;
        return {.outcome = Outcome::noCard, .cardId = cardId};
    }
    paySoul(player, capsulePrice);
    ++player.mat3Cal.capsule;
    // A missing record makes the card not rare.
    const auto record = catalogue.getCharAttr(cardId, Language::english);
    return {.outcome = Outcome::drawn, .posId = *posId, .cardId = cardId, .rare = record && record->num == 1};
}

}  // namespace fivefold
