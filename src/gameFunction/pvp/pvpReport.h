#pragma once

#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"
#include "gameFunction/protocol/pvpTeam.h"
#include "gameFunction/pvp/pvpLobby.h"
#include "gameFunction/pvp/pvpResults.h"

namespace fivefold {

/// Team `number` of the record as it travels: each position's owned card, or nothing when the position is
/// empty or names no owned card. `name` is the player's name, kept apart from the record.
PvpTeam uploadTeam(const Player& player, int number, std::string_view name);

/// The result report's form body, built once when the match is settled (after its counts and score) and sent
/// unchanged until it arrives: the counts, the score, the opponent and the revenge flag fixed at the start, the
/// result (0 a win), the opponent's change of score drawn here, and the battle team with the new score.
std::string pvpReportBody(const Player& player, std::string_view accountId, std::string_view name,
                          const PvpMatch& match, bool won, const GameSet& gameSet, Random& random);

/// The end of a match, settled at once (before any animation) and with its report body ready to send.
struct PvpSettlement {
    PvpRewards rewards;
    std::string report;
};
PvpSettlement settleAndReport(Player& player, const std::vector<Fighter>& team, const BattleResult& result,
                              const PvpPrize& prize, const PvpMatch& match, std::string_view accountId,
                              std::string_view name, const Catalogue& catalogue, const GameSet& gameSet,
                              Random& random);

}  // namespace fivefold
