/*
 * Carries an edit of the current team from a chosen mode to a touched slot. The start functions
 * check the team and the card and answer a TeamEdit for the caller to keep; markedSlots tells
 * which slots to mark for it, and touchSlot uses it up and hands it to place, swap or remove. Card
 * and team are checked again at the touch, because the record can change after the mode began.
 * Slots count from 1, so each array access subtracts 1.
 */
#include "gameFunction/menu/teamEditing.h"

#include <algorithm>

#include "gameFunction/player/ownedLists.h"

namespace fivefold {

namespace {

constexpr int slots = 5;

Team* currentTeam(Player& player) {
    const auto found = player.team.find(teamKey(player.currentteam));
    return found == player.team.end() ? nullptr : &found->second;
}

// A `posId` that a team still names but `myCards` no longer holds counts as an empty slot.
bool owned(const Player& player, int posId) {
    return posId != emptyPosition && findCards(player, posId).has_value();
}

bool holds(const Team& team, int posId) {
    return std::ranges::find(team, posId) != team.end();
}

int filledSlots(const Player& player, const Team& team) {
    return static_cast<int>(std::ranges::count_if(team, [&](int posId) { return owned(player, posId); }));
}

// Overwrites whatever the slot held; that card stays in `myCards`, since only the team is written.
// Refusing a card already in the team keeps it there at most once.
TeamTouch place(Player& player, Team& team, const TeamEdit& edit, int slot) {
    if (!owned(player, edit.card)) return TeamTouch::noChange;
    if (holds(team, edit.card)) return TeamTouch::refused;
    team[slot - 1] = edit.card;
    return TeamTouch::changed;
}

TeamTouch swap(Player& player, Team& team, const TeamEdit& edit, int slot) {
    // The source must still hold its card, else the exchange would drop or double one.
    if (slot == edit.sourceSlot || team[edit.sourceSlot - 1] != edit.card || !owned(player, edit.card)) {
        return TeamTouch::noChange;
    }
    // The target slot may be empty: then the card moves and its old slot becomes empty.
    std::swap(team[slot - 1], team[edit.sourceSlot - 1]);
    return TeamTouch::changed;
}

TeamTouch remove(Player& player, Team& team, int slot) {
    if (!owned(player, team[slot - 1])) return TeamTouch::noChange;
    // Only owned cards count, so a team with one owned card and one stale `posId` has one filled
    // slot and keeps it.
    if (filledSlots(player, team) < 2) return TeamTouch::refused;
    team[slot - 1] = emptyPosition;
    return TeamTouch::changed;
}

}  // namespace

TeamEdit startPlacing(const Player& player, int cardPosId) {
    const auto* team = battleTeam(player);
    if (!team || !owned(player, cardPosId) || holds(*team, cardPosId)) return {};
    return {TeamEdit::Mode::place, player.currentteam, cardPosId, 0};
}

TeamEdit startSwapping(const Player& player, int slot) {
    const auto* team = battleTeam(player);
    if (!team || slot < 1 || slot > slots || !owned(player, (*team)[slot - 1])) return {};
    return {TeamEdit::Mode::swap, player.currentteam, (*team)[slot - 1], slot};
}

TeamEdit startRemoving(const Player& player) {
    if (!battleTeam(player)) return {};
    return {TeamEdit::Mode::remove, player.currentteam, 0, 0};
}

std::array<bool, 5> markedSlots(const Player& player, const TeamEdit& edit) {
    std::array<bool, 5> marks{};
    const auto* team = battleTeam(player);
    if (!team || edit.mode == TeamEdit::Mode::none || edit.team != player.currentteam) return marks;
    // Place and swap mark all five slots, remove only the filled ones.
    for (int i = 0; i < slots; ++i) marks[i] = edit.mode != TeamEdit::Mode::remove || owned(player, (*team)[i]);
    return marks;
}

TeamTouch touchSlot(Player& player, TeamEdit& edit, int slot) {
    // Taking the mode out first ends it on every path below, the early return included.
    const TeamEdit mode = std::exchange(edit, TeamEdit{});
    auto* team = currentTeam(player);
    if (!team || mode.mode == TeamEdit::Mode::none || mode.team != player.currentteam || slot < 1 || slot > slots) {
        return TeamTouch::noChange;
    }
    switch (mode.mode) {
        case TeamEdit::Mode::place: return place(player, *team, mode, slot);
        case TeamEdit::Mode::swap: return swap(player, *team, mode, slot);
        case TeamEdit::Mode::remove: return remove(player, *team, slot);
        case TeamEdit::Mode::none: break;
    }
    return TeamTouch::noChange;
}

void setCurrentTeam(Player& player, int number) {
    // The inner max keeps the upper bound at 1 or more, as std::clamp requires; a `maxteam` of 0
    // gives team 1.
    player.currentteam = std::clamp(number, 1, std::max(1, player.maxteam));
}

}  // namespace fivefold
