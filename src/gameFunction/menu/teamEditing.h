#pragma once

#include <array>

#include "gameFunction/player/player.h"

namespace fivefold {

/// The team page's editing mode: one value, so that a mode whose markers hide, or that was begun on another team,
/// acts on nothing. Slots are numbered 1 to 5; cards are held by `posId`.
struct TeamEdit {
    enum class Mode { none, place, swap, remove };
    Mode mode = Mode::none;
    int team = 0;        ///< The current team when the mode began.
    int card = 0;        ///< Place: the card in hand. Swap: the card of the source slot.
    int sourceSlot = 0;  ///< Swap.

    bool operator==(const TeamEdit&) const = default;
};

/// The pop-up's choose: place mode for an owned card that the current team does not hold, else no mode.
TeamEdit startPlacing(const Player& player, int cardPosId);
/// The release of a tap on a filled slot: swap mode from it.
TeamEdit startSwapping(const Player& player, int slot);
/// The remove tile.
TeamEdit startRemoving(const Player& player);

/// Which slots of the current team show a change marker in this mode.
std::array<bool, 5> markedSlots(const Player& player, const TeamEdit& edit);

enum class TeamTouch {
    changed,   ///< The team was edited: the team view is rebuilt and the next page switch uploads.
    refused,   ///< Emptying the last card, or placing a card that is already in the team.
    noChange,  ///< No mode, a slot without a marker, a mode of another team, or a swap onto its own source.
};
/// A touch-down on slot `slot` of the current team. The mode ends whatever the answer.
TeamTouch touchSlot(Player& player, TeamEdit& edit, int slot);

/// The team arrows and the paging: `currentteam` held to 1 .. `maxteam`. The mode is ended by the team change.
void setCurrentTeam(Player& player, int number);

}  // namespace fivefold
