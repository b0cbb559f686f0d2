#pragma once

#include <span>

#include "gameFunction/player/player.h"

namespace fivefold {

/// The owned lists that the box page's sort panel orders.
enum class SortedList { cards, possessions, items };

/// The orders a list offers, in the panel's order, as the record stores them (`teamSort`, `cspSort`, `stuffSort`).
std::span<const int> sortOrders(SortedList list);
/// The order the list has now.
int sortOrder(const Player& player, SortedList list);
/// Sorts the list by the panel's `choice`-th order and records it; false, and no change, for a choice out of range.
bool sortList(Player& player, SortedList list, int choice);

}  // namespace fivefold
