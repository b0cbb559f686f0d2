/*
 * Uses, sells and composes the entries of the player's boxes. Callers name an entry by its
 * `posId`, which is looked up anew on each call, so an entry already gone is answered with `gone`.
 * Refusals come before the entry is removed, and a box that receives a new entry is sorted again.
 */
#include "gameFunction/menu/boxActions.h"

#include <algorithm>

#include "gameFunction/player/newEntries.h"
#include "gameFunction/player/ownedLists.h"
#include "gameFunction/player/stamina.h"

namespace fivefold {

namespace {

constexpr int potionProperty = 4;
constexpr const char* cardSaleItem = "mat31";

/// Sells an entry of `list` for its `sell`, paid into `currency` and counted as earned.
template <class Entry>
BoxAction sell(std::vector<Entry>& list, int posId, int& currency, CurrencyCount& count) {
    const auto found = std::ranges::find(list, posId, &Entry::posId);
    if (found == list.end()) return BoxAction::gone;
    // The price is read through the iterator, so both sums must be made before the entry is
    // erased.
    currency += found->sell;
    count.all += found->sell;
    list.erase(found);
    return BoxAction::done;
}

}  // namespace

BoxAction useItem(Player& player, int itemPosId, UnixTime now, const GameSet& gameSet) {
    const auto position = findStuff(player, itemPosId);
    if (!position) return BoxAction::gone;
    // This refers into the list itself, so it may not be read after the removal below.
    const auto& item = player.myStuff[*position];
    if (item.property != potionProperty || item.stamina <= 0) return BoxAction::notUsable;
    // Added in a wider type so that the sum cannot overflow before it is capped. With 8 points, a
    // potion of 5 and a maximum of 10, the player ends at 10 and the rest is lost.
    const long long raised = static_cast<long long>(player.stamina) + item.stamina;
    // The full time follows the new points, so that the clock's next recount keeps them.
    setStamina(player, static_cast<int>(std::min<long long>(raised, player.maxstamina)), now, gameSet);
    removeAt(player.myStuff, *position);
    return BoxAction::done;
}

BoxAction sellItem(Player& player, int itemPosId) {
    return sell(player.myStuff, itemPosId, player.mat1, player.mat1Cal);
}

BoxAction sellPossession(Player& player, int possessionPosId) {
    return sell(player.myCsp, possessionPosId, player.mat2, player.mat2Cal);
}

BoxAction sellCard(Player& player, int cardPosId, const Catalogue& catalogue) {
    const auto position = findCards(player, cardPosId);
    if (!position) return BoxAction::gone;
    if (checkTeam(player, cardPosId)) return BoxAction::inTeam;
    // A card brings an item instead of currency. The item is granted first, so the card stays when
    // that fails.
    if (!newStuff(player, cardSaleItem, catalogue)) return BoxAction::unknownEntry;
    removeAt(player.myCards, *position);
    resortData(player.myStuff, player.stuffSort);
    return BoxAction::done;
}

int fragmentsOwned(const Player& player, int fragmentPosId) {
    const auto position = findCsp(player, fragmentPosId);
    if (!position) return 0;
    const auto& no = player.myCsp[*position].no;
    // The entry asked about counts too, so a single fragment gives 1.
    return static_cast<int>(std::ranges::count_if(player.myCsp, [&](const auto& entry) { return entry.no == no; }));
}

Composition composePossession(Player& player, int fragmentPosId, const Catalogue& catalogue) {
    const auto position = findCsp(player, fragmentPosId);
    if (!position) return {BoxAction::gone};
    // A copy, because erasing entries below would leave a reference dangling.
    const OwnedPossession fragment = player.myCsp[*position];
    if (fragment.equip != 0 || fragment.need <= 0) return {BoxAction::notAFragment};
    if (fragmentsOwned(player, fragmentPosId) < fragment.need) return {BoxAction::tooFewFragments};
    // Looked up before any fragment is taken, so an unknown result costs the player nothing.
    if (!catalogue.getCsp(fragment.composite, languageOf(player))) return {BoxAction::unknownEntry};
    // Each turn removes the first entry of the same `no`, searching anew because erasing
    // invalidates iterators. The count above guarantees a match. With 5 owned and 3 needed the
    // last 2 stay, and the fragment chosen may be one of them.
    for (int left = fragment.need; left > 0; --left) {
        const auto first =
            std::ranges::find_if(player.myCsp, [&](const auto& entry) { return entry.no == fragment.no; });
        player.myCsp.erase(first);
    }
    const int posId = *newCsp(player, fragment.composite, catalogue);
    // Sorting may move the new entry, which the caller still finds by its `posId`.
    resortData(player.myCsp, player.cspSort);
    return {BoxAction::done, posId};
}

}  // namespace fivefold
