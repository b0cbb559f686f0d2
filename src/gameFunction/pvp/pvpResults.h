#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameFunction/fight/battle.h"
#include "gameFunction/fight/rewards.h"

namespace fivefold {

/// The prize of the player's score band, drawn when the PvP scene is made.
struct PvpPrize {
    std::string item;
    int odds = 0;  ///< Granted when a draw from 1 to 100 is below it.
};

struct PvpRewards {
    bool won = false;
    int scoreBefore = 0;
    int scoreChange = 0;  ///< Negative after a loss.
    double grade = 1;
    std::optional<int> mvp;
    std::vector<Drop> drops;
    bool prizeWon = false;
    std::string playTime;
};

/// What the blow that ends a match settles: a loss whole (its count and the score, never below 0); a win only its
/// count and the tutorial's win flag, its rewards following with the end page.
PvpRewards settlePvpEnd(Player& player, const BattleResult& result, const GameSet& gameSet, Random& random);
/// A won match's rewards, the prize when no card fell, and the score, as the end page begins.
void settlePvpWin(PvpRewards& rewards, Player& player, const std::vector<Fighter>& team, const BattleResult& result,
                  const PvpPrize& prize, const Catalogue& catalogue, const GameSet& gameSet, Random& random);

/// Both steps at once: the counts, the score and, for a win, the rewards and the prize when no card fell.
PvpRewards settlePvp(Player& player, const std::vector<Fighter>& team, const BattleResult& result,
                     const PvpPrize& prize, const Catalogue& catalogue, const GameSet& gameSet, Random& random);

}  // namespace fivefold
