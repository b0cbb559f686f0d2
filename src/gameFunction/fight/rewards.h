#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/fight/fighter.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// The reward factor of a win by the player's BC share at the end: 1, 1.2, 1.4 or 1.7.
double bcGrade(double gauge, const GameSet& gameSet);

/// The slot of the card with the highest score above 0, the earlier slot on equal scores; none when nobody scored.
std::optional<int> theMvp(const std::vector<Fighter>& team, const GameSet& gameSet);

struct CardGain {
    int slot = 0;
    double gain = 0;
    bool levelUp = false;
};

/// Every filled slot gains `exp` x `cardExpTimes`, the MVP's card twice that; the owned cards take their new
/// levels by `posId`. A card climbs while its experience covers its level's need; at its highest level each need is
/// still taken off.
std::vector<CardGain> giveCardExperience(Player& player, const std::vector<Fighter>& team, double exp,
                                         std::optional<int> mvp, const Catalogue& catalogue, const GameSet& gameSet);

/// One card's experience rule, as strengthening applies it too.
bool cardGainsExperience(OwnedCard& card, double gain, const GameSet& gameSet);

/// Grants `amount` of an id: a currency with its counter, items, possessions or cards.
void credit(Player& player, std::string_view id, int amount, const Catalogue& catalogue, const GameSet& gameSet);

/// Rolls a drop: won when a draw from 0 to 100 is at most its chance; the amount scaled by `goldpm` and, for a
/// drop of switch 1, by the grade, rounded up. Answers the drop with its credited amount, or nothing.
std::optional<Drop> rollDrop(Drop drop, double goldpm, double grade, Random& random);

/// Minutes and seconds with two digits each at least ("01:15", "100:00").
std::string playTimeText(int seconds);

}  // namespace fivefold
