#pragma once

#include <optional>
#include <string_view>

#include "engine/core/random.h"
#include "gameDataSet/language.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"
#include "gameFunction/pvp/pvpResults.h"

namespace fivefold {

/// When the PvP scene is made: a missing win or loss count becomes 0 and a missing score is guessed from the
/// counts (wins x 2..5 less losses x 3..5), never below 0. Counts and a score already there are kept.
void completePvpRecord(Player& player, const GameSet& gameSet, Random& random);

/// The score band, 1 to 9: up to 50, 150, 250, 500, 700, 900, 1200, 1500, and above.
int scoreBand(int score);

/// The prize of this match: one entry of the score band's list, drawn evenly; before the first win, "mat15" at 90.
PvpPrize drawPvpPrize(const PvpRecord& record, Random& random);

/// A tier of the score-reward list: the band as a title, the prizes it may bring as a text.
struct ScoreRewardTier {
    std::string_view title, text;
};
inline constexpr int scoreRewardTiers = 9;
/// Tier k from 1 to 9 in the language; any language but the two Chinese ones reads English.
ScoreRewardTier pvpScoreRewardSet(int tier, std::optional<Language> language);

}  // namespace fivefold
