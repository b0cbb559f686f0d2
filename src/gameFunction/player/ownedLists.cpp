/*
 * Sorts the player's cards, items and possessions and answers questions about them, the teams and
 * the box limits. Sorting moves entries, so they are named by `posId`, and the find functions turn
 * that into a position that holds only until the list is next changed or sorted. The team queries
 * share one rule: a slot is filled only when its `posId` belongs to an owned card.
 */
#include "gameFunction/player/ownedLists.h"

#include <algorithm>

#include <fmt/format.h>

#include "gameFunction/tools/ids.h"

namespace fivefold {

namespace {

// The sort is stable: entries with equal keys keep their former order, so sorting by HP and then
// by level leaves cards of one level in HP order.
template <class Entry, class Before>
void sortBy(std::vector<Entry>& list, Before before) {
    std::stable_sort(list.begin(), list.end(), before);
}

/// The orders that items and possessions know: by catalogue number either way, or newest first.
template <class Entry>
void sortBox(std::vector<Entry>& list, int mode) {
    // The mode is a stored number; one that items and possessions do not know, such as a sort by
    // HP, leaves the list as it is.
    switch (static_cast<SortMode>(mode)) {
        case SortMode::idDescending: return sortBy(list, [](const auto& a, const auto& b) { return a.id > b.id; });
        case SortMode::idAscending: return sortBy(list, [](const auto& a, const auto& b) { return a.id < b.id; });
        case SortMode::newestFirst: return sortBy(list, [](const auto& a, const auto& b) { return a.posId > b.posId; });
        default: return;
    }
}

// Scans the whole list because it is seldom in `posId` order. Answers a position, not a pointer,
// and nothing when no entry matches.
template <class Entry>
std::optional<std::size_t> findByPosId(const std::vector<Entry>& list, int posId) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.posId == posId; });
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

/// A team position counts only when it names an owned card.
bool filled(const Player& player, int posId) {
    return posId != emptyPosition && findCards(player, posId).has_value();
}

}  // namespace

void resortData(std::vector<OwnedCard>& cards, int mode) {
    // Builds a comparison from a function that reads one figure of a card, with the larger figure
    // first.
    const auto descending = [&](auto key) {
        sortBy(cards, [key](const OwnedCard& a, const OwnedCard& b) { return key(a) > key(b); });
    };
    switch (static_cast<SortMode>(mode)) {
        case SortMode::idDescending: return descending([](const OwnedCard& card) { return card.id; });
        case SortMode::idAscending:
            return sortBy(cards, [](const OwnedCard& a, const OwnedCard& b) { return a.id < b.id; });
        case SortMode::newestFirst: return descending([](const OwnedCard& card) { return card.posId; });
        case SortMode::numberAscending:
            return sortBy(cards, [](const OwnedCard& a, const OwnedCard& b) {
                // Pairs compare the number first and the property only on a tie: (5, 2) comes
                // before (6, 0), and (5, 0) before (5, 2).
                return std::pair(a.no, a.property) < std::pair(b.no, b.property);
            });
        case SortMode::hpDescending: return descending([](const OwnedCard& card) { return card.hp; });
        case SortMode::damageDescending: return descending([](const OwnedCard& card) { return card.damage; });
        case SortMode::avoidDescending: return descending([](const OwnedCard& card) { return card.avoid; });
        case SortMode::critDescending: return descending([](const OwnedCard& card) { return card.crit; });
        case SortMode::levelDescending: return descending([](const OwnedCard& card) { return card.lv; });
        case SortMode::numberDescending: return descending([](const OwnedCard& card) { return card.no; });
        default: return;
    }
}

void resortData(std::vector<OwnedPossession>& possessions, int mode) {
    sortBox(possessions, mode);
}

void resortData(std::vector<OwnedItem>& items, int mode) {
    sortBox(items, mode);
}

void reloadSortData(Player& player) {
    resortData(player.myStuff, player.stuffSort);
    resortData(player.myCsp, player.cspSort);
    // The card list follows `teamSort`, the same mode that showSortInfo reads, so the figure shown
    // fits the order.
    resortData(player.myCards, player.teamSort);
}

std::optional<std::size_t> findCards(const Player& player, int posId) {
    return findByPosId(player.myCards, posId);
}

std::optional<std::size_t> findStuff(const Player& player, int posId) {
    return findByPosId(player.myStuff, posId);
}

std::optional<std::size_t> findCsp(const Player& player, int posId) {
    return findByPosId(player.myCsp, posId);
}

int stuffCost(int items, int lv, const GameSet& gameSet) {
    // With the shipped constants, 3 items on a level 5 card cost (300 + 4 * 150) * 3 = 2700; at
    // level 1 each costs 300.
    return (gameSet.strCost + (lv - 1) * gameSet.strLvCost) * items;
}

void cleanStuffInStrZone(Player& player, std::span<const int> slotPosIds) {
    for (const int posId : slotPosIds) {
        // Each number is looked up afresh because a removal shifts the entries behind it. Numbers
        // that match no item are skipped.
        if (const auto position = findStuff(player, posId)) removeAt(player.myStuff, *position);
    }
    // Clears the mark on the items that remain, so none still counts as placed in a slot.
    for (auto& item : player.myStuff) item.select = false;
}

bool checkTeam(const Player& player, int posId) {
    // Must come before the search: an empty position would otherwise match any team with a free
    // slot.
    if (!filled(player, posId)) return false;
    for (const auto& [key, team] : player.team) {
        const auto number = idNumber(key);
        // A team counts only when its number is within 1 to `maxteam` and its key is spelled
        // exactly as teamKey writes it. A card that stands only in a team beyond `maxteam` is
        // therefore not in a team.
        const bool counted = number && *number >= 1 && *number <= player.maxteam && key == teamKey(*number);
        if (counted && std::ranges::find(team, posId) != team.end()) return true;
    }
    return false;
}

bool checkTeamStatus(const Player& player, int number) {
    const auto team = player.team.find(teamKey(number));
    if (team == player.team.end()) return false;
    // One filled slot is not enough, and stale numbers do not help: a team with one owned card and
    // one card since removed answers false.
    return std::ranges::count_if(team->second, [&](int posId) { return filled(player, posId); }) >= 2;
}

// Like checkTeam, but looks at the battle team alone; without such a team the answer is false.
bool inBattleTeam(const Player& player, int posId) {
    const auto* team = battleTeam(player);
    return team && filled(player, posId) && std::ranges::find(*team, posId) != team->end();
}

// Keeps slot order, with null for a slot that is empty or names no owned card. The pointers lead
// into `myCards`, so adding, removing or sorting cards makes them invalid or lets them show
// another card.
std::array<const OwnedCard*, 5> teamCards(const Player& player, const Team& team) {
    std::array<const OwnedCard*, 5> cards{};
    for (std::size_t i = 0; i < team.size(); ++i) {
        if (team[i] == emptyPosition) continue;
        if (const auto position = findCards(player, team[i])) cards[i] = &player.myCards[*position];
    }
    return cards;
}

// Each list must have room for one more entry: a single full list, such as 100 cards with a
// `cardBox` of 100, makes the answer false.
bool checkPlayerBox(const Player& player) {
    return std::ssize(player.myCards) < player.cardBox && std::ssize(player.myStuff) < player.stuffBox &&
           std::ssize(player.myCsp) < player.cspBox;
}

// Places count from 1, and 0 means that the player is not in the list. The loop runs to the end,
// so the last match would win if an id stood there twice.
int findSelfRank(const Player& player, std::span<const std::string> rankingIds) {
    int place = 0;
    for (std::size_t i = 0; i < rankingIds.size(); ++i) {
        if (rankingIds[i] == player.id) place = static_cast<int>(i) + 1;
    }
    return place;
}

std::string showSortInfo(const Player& player, const OwnedCard& card) {
    switch (static_cast<SortMode>(player.teamSort)) {
        case SortMode::hpDescending: return fmt::format("{}", card.hp);
        case SortMode::damageDescending: return fmt::format("{}", card.damage);
        case SortMode::avoidDescending: return fmt::format("{}", card.avoid);
        case SortMode::critDescending: return fmt::format("{}", card.crit);
        case SortMode::numberDescending: return fmt::format("{}NO.{}", card.no < 10 ? " " : "", card.no);
        // Sort modes without a case above show the level. The space in front of a single digit
        // keeps the lengths equal: " LV.7" and "LV.12".
        default: return fmt::format("{}LV.{}", card.lv < 10 ? " " : "", card.lv);
    }
}

}  // namespace fivefold
