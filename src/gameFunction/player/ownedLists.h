#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// Sort modes of the owned lists; equal keys keep their order.
enum class SortMode : int {
    idDescending = 0,
    idAscending = 1,
    newestFirst = 2,
    numberAscending = 3,  ///< Ties by `property` ascending.
    hpDescending = 4,
    damageDescending = 5,
    avoidDescending = 6,
    critDescending = 7,
    levelDescending = 8,
    numberDescending = 9,
};

/// Sorts a list in place; a mode that does not suit the list leaves its order.
void resortData(std::vector<OwnedCard>& cards, int mode);
void resortData(std::vector<OwnedPossession>& possessions, int mode);
void resortData(std::vector<OwnedItem>& items, int mode);
/// Removes the entry at `position`, closing the gap; a position past the end changes nothing.
template <class Entry>
void removeAt(std::vector<Entry>& list, std::size_t position) {
    if (position < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
}
/// Sorts the items, possessions and cards by the record's sort fields, in that order.
void reloadSortData(Player& player);

/// Positions in the lists, found by `posId`.
std::optional<std::size_t> findCards(const Player& player, int posId);
std::optional<std::size_t> findStuff(const Player& player, int posId);
std::optional<std::size_t> findCsp(const Player& player, int posId);

/// The price in mat1 of strengthening a card of level `lv` with `items` items.
int stuffCost(int items, int lv, const GameSet& gameSet);
/// Removes the items of the strengthening slots (by `posId`; gone ones skipped) and unselects the rest.
void cleanStuffInStrZone(Player& player, std::span<const int> slotPosIds);

/// Whether team `t1` .. `maxteam` holds the card. A position that names no owned card is empty everywhere.
bool checkTeam(const Player& player, int posId);
/// Whether team n holds at least two owned cards.
bool checkTeamStatus(const Player& player, int number);
/// Whether the battle team holds the card: what a list's party mark shows.
bool inBattleTeam(const Player& player, int posId);
/// The owned cards of a team, position by position; nothing where a position is empty.
std::array<const OwnedCard*, 5> teamCards(const Player& player, const Team& team);

/// Whether every box has room: fewer cards, items and possessions than the box sizes.
bool checkPlayerBox(const Player& player);

/// Place from 1 of the last row naming the player in the ranking's account ids; 0 when none does.
int findSelfRank(const Player& player, std::span<const std::string> rankingIds);

/// The label under a card in the card lists, by `teamSort`.
std::string showSortInfo(const Player& player, const OwnedCard& card);

}  // namespace fivefold
