/*
 * Adds catalogue records to the player's lists as owned entries. Each public function looks the id
 * up first and returns before touching the player when there is no record. Otherwise the record is
 * copied into a new entry, its texts are emptied, and the entry gets a `posId` and goes to the end
 * of its list. Cards also need their level experience and fighting figures worked out before they
 * are appended.
 */
#include "gameFunction/player/newEntries.h"

#include <algorithm>

#include "gameFunction/player/cardStats.h"
#include "gameFunction/player/levels.h"

namespace fivefold {

namespace {

/// The highest `posId` of the list plus 1, or 1 for an empty list.
template <class Entry>
int nextPosId(const std::vector<Entry>& list) {
    // The lists get sorted, so the highest `posId` can stand anywhere: 1, 4, 2 gives 5. If the
    // highest entry is removed, its number is given out again.
    int highest = 0;
    for (const auto& entry : list) highest = std::max(highest, entry.posId);
    return highest + 1;
}

}  // namespace

std::optional<int> newCards(Player& player, std::string_view cardId, const Catalogue& catalogue,
                            const GameSet& gameSet) {
    auto record = catalogue.getCharAttr(cardId, languageOf(player)).take();
    if (!record) return std::nullopt;
    OwnedCard card;
    // Assigns only the CardRecord part, so the entry's own fields keep their defaults, such as
    // level 1 and plus values of 0. The lines below read `racetype` and the base values from it,
    // so it must come first.
    static_cast<CardRecord&>(card) = std::move(*record);
    card.engname.clear();
    card.title.clear();
    card.name.clear();
    card.note.clear();
    card.maxExp = cardExpCalculus(card.racetype, card.lv, gameSet).need;
    card.nextLvExp = card.maxExp - card.expValue;
    card.posId = nextPosId(player.myCards);
    cardConstitution(card, catalogue, gameSet);
    player.myCards.push_back(std::move(card));
    // `card` has been moved from, so the number is read from the stored entry.
    return player.myCards.back().posId;
}

namespace {

/// A possession or item entry: the record with its texts emptied, under the next `posId` of its list.
template <class Owned, class Record>
int append(std::vector<Owned>& list, Record record) {
    Owned entry;
    static_cast<Record&>(entry) = std::move(record);
    entry.name.clear();
    entry.note.clear();
    entry.posId = nextPosId(list);
    list.push_back(std::move(entry));
    return list.back().posId;
}

}  // namespace

std::optional<int> newCsp(Player& player, std::string_view possessionId, const Catalogue& catalogue) {
    auto record = catalogue.getCsp(possessionId, languageOf(player)).take();
    if (!record) return std::nullopt;
    return append(player.myCsp, std::move(*record));
}

std::optional<int> newStuff(Player& player, std::string_view itemId, const Catalogue& catalogue) {
    auto record = catalogue.getStuff(itemId, languageOf(player)).take();
    if (!record) return std::nullopt;
    return append(player.myStuff, std::move(*record));  // Unselected.
}

}  // namespace fivefold
