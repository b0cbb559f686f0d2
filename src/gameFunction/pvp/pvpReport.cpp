/*
 * Builds the form of the player's team that is uploaded and the text that reports a finished
 * match. `settleAndReport` settles the match on the player first, then `pvpReportBody` reads the
 * counts and score from that same player and encodes the current team through `uploadTeam`.
 */
#include "gameFunction/pvp/pvpReport.h"

#include "gameFunction/player/ownedLists.h"
#include "gameFunction/player/playerJson.h"
#include "gameFunction/protocol/form.h"
#include "gameFunction/pvp/cardFields.h"

namespace fivefold {

namespace {

PvpCard travellingCard(const OwnedCard& card) {
    PvpCard out;
    copyCardFields(card, out);
    out.entry = writeOwnedCard(card);
    return out;
}

}  // namespace

PvpTeam uploadTeam(const Player& player, int number, std::string_view name) {
    PvpTeam team;
    team.id = player.id;
    team.name = std::string(name);
    team.lv = player.lv;
    team.score = player.pvp ? player.pvp->score.value_or(0) : 0;
    // A team number with no stored entry still gives a team with id, name, level and score, all
    // its positions empty.
    const auto positions = player.team.find(teamKey(number));
    if (positions == player.team.end()) return team;
    // Both limits are needed: a shorter stored list leaves the remaining positions empty, and
    // entries beyond the team's slots are ignored.
    for (std::size_t i = 0; i < PvpTeam::slots && i < positions->second.size(); ++i) {
        if (positions->second[i] == emptyPosition) continue;
        if (const auto at = findCards(player, positions->second[i])) {
            team.team[i] = travellingCard(player.myCards[*at]);
        } else {
            // Marks a position that names a card the player does not own, which would otherwise
            // look the same as an empty one.
            team.missing[i] = true;
        }
    }
    return team;
}

std::string pvpReportBody(const Player& player, std::string_view accountId, std::string_view name,
                          const PvpMatch& match, bool won, const GameSet& gameSet, Random& random) {
    const PvpRecord pvp = player.pvp.value_or(PvpRecord{});
    // What the opponent loses when beaten, or gains when winning.
    const int enemyScore = won ? random.between(gameSet.minPvpLose, gameSet.maxPvpLose)
                               : random.between(gameSet.minPvpWin, gameSet.maxPvpWin);
    FormBody body;
    body.add("id", accountId)
        .add("win", std::to_string(pvp.win.value_or(0)))
        .add("lose", std::to_string(pvp.lose.value_or(0)))
        .add("score", std::to_string(pvp.score.value_or(0)))
        .add("enemyId", match.opponentId)
        .add("result", won ? "0" : "1")
        .add("enemyScore", std::to_string(enemyScore))
        .add("rev", match.revenge ? "0" : "1")
        .add("team", encodePvpTeam(uploadTeam(player, player.currentteam, name)));
    return body.text();
}

PvpSettlement settleAndReport(Player& player, const std::vector<Fighter>& team, const BattleResult& result,
                              const PvpPrize& prize, const PvpMatch& match, std::string_view accountId,
                              std::string_view name, const Catalogue& catalogue, const GameSet& gameSet,
                              Random& random) {
    PvpSettlement settled{settlePvp(player, team, result, prize, catalogue, gameSet, random), {}};
    // Must follow the settling: built earlier, the report would carry the figures from before this
    // match. Both steps also draw from the same random source, so their order decides which draws
    // each one gets.
    settled.report = pvpReportBody(player, accountId, name, match, result.won, gameSet, random);
    return settled;
}

}  // namespace fivefold
