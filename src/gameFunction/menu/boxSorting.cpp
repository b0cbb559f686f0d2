/*
 * Turns a position in the sort panel into the order number that the record stores, and sorts the
 * matching owned list by it. The tables list each panel's numbers in display order, so a position
 * and its stored number differ.
 */
#include "gameFunction/menu/boxSorting.h"

#include <array>

#include "gameFunction/player/ownedLists.h"

namespace fivefold {

namespace {

constexpr std::array<int, 8> cardOrders{2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::array<int, 2> possessionOrders{1, 2};
// Order 1 is not offered for items, so position 1 gives order 2.
constexpr std::array<int, 2> itemOrders{0, 2};

}  // namespace

std::span<const int> sortOrders(SortedList list) {
    switch (list) {
        case SortedList::cards: return cardOrders;
        case SortedList::possessions: return possessionOrders;
        case SortedList::items: break;
    }
    return itemOrders;
}

int sortOrder(const Player& player, SortedList list) {
    switch (list) {
        case SortedList::cards: return player.teamSort;
        case SortedList::possessions: return player.cspSort;
        case SortedList::items: break;
    }
    return player.stuffSort;
}

bool sortList(Player& player, SortedList list, int choice) {
    const auto orders = sortOrders(list);
    // Tested before the cast, since a negative choice would become a huge index.
    if (choice < 0 || choice >= static_cast<int>(orders.size())) return false;
    const int mode = orders[static_cast<std::size_t>(choice)];
    switch (list) {
        case SortedList::cards:
            // The stored number lets later insertions restore the same order, as a take-off does
            // with `cspSort`.
            player.teamSort = mode;
            resortData(player.myCards, mode);
            break;
        case SortedList::possessions:
            player.cspSort = mode;
            resortData(player.myCsp, mode);
            break;
        case SortedList::items:
            player.stuffSort = mode;
            resortData(player.myStuff, mode);
            break;
    }
    return true;
}

}  // namespace fivefold
