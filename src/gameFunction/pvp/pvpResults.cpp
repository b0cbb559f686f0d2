/*
 * Settles a finished PvP match on the player's record and collects the outcome in one PvpRewards.
 * A loss is complete after settlePvpEnd, while a win needs settlePvpWin afterwards, once and with
 * the same rewards object, which already carries the result and the play time. settlePvp makes
 * both calls in that order.
 */
#include "gameFunction/pvp/pvpResults.h"

#include <algorithm>
#include <array>

namespace fivefold {

namespace {

/// What every PvP win may give, before the grade.
const std::array<Drop, 2> pvpDrops{Drop{"pvp", "mat1", 100, 1000, 5000, 1}, Drop{"pvp", "mat2", 50, 150, 500, 1}};
constexpr double pvpGoldpm = 1;

}  // namespace

PvpRewards settlePvpEnd(Player& player, const BattleResult& result, const GameSet& gameSet, Random& random) {
    // The first match a player finishes creates the record; its unset counts and score are read as
    // 0.
    PvpRecord& pvp = player.pvp ? *player.pvp : player.pvp.emplace();
    PvpRewards r;
    r.won = result.won;
    r.scoreBefore = pvp.score.value_or(0);
    r.playTime = playTimeText(result.playSeconds);
    if (!result.won) {
        pvp.lose = pvp.lose.value_or(0) + 1;
        // The change is taken from the clamped score, not from the draw: a score of 10 with a draw
        // of 15 ends at 0 and reports -10.
        const int after = std::max(0, r.scoreBefore - random.between(gameSet.minPvpLose, gameSet.maxPvpLose));
        r.scoreChange = after - r.scoreBefore;
        pvp.score = after;
        return r;
    }
    pvp.win = pvp.win.value_or(0) + 1;
    player.teachBattleWin = true;
    return r;
}

PvpRewards settlePvp(Player& player, const std::vector<Fighter>& team, const BattleResult& result,
                     const PvpPrize& prize, const Catalogue& catalogue, const GameSet& gameSet, Random& random) {
    PvpRewards r = settlePvpEnd(player, result, gameSet, random);
    if (result.won) settlePvpWin(r, player, team, result, prize, catalogue, gameSet, random);
    return r;
}

// The win itself is counted in settlePvpEnd, so only drops, prize and score are added here; a
// second call would pay them again.
void settlePvpWin(PvpRewards& r, Player& player, const std::vector<Fighter>& team, const BattleResult& result,
                  const PvpPrize& prize, const Catalogue& catalogue, const GameSet& gameSet, Random& random) {
    if (!result.won) return;
    PvpRecord& pvp = player.pvp ? *player.pvp : player.pvp.emplace();
    r.scoreBefore = pvp.score.value_or(0);
    r.grade = bcGrade(result.gauge, gameSet);
    r.mvp = theMvp(team, gameSet);
    for (const Drop& drop : pvpDrops) {
        if (auto won = rollDrop(drop, pvpGoldpm, r.grade, random)) {
            credit(player, won->no, won->amount, catalogue, gameSet);
            r.drops.push_back(*won);
        }
    }
    // The draw comes last, so a match with a loss or without a prize item takes no number from
    // random.
    if (result.noLosses && !prize.item.empty() && random.between(1, 100) < prize.odds) {
        credit(player, prize.item, 1, catalogue, gameSet);
        r.prizeWon = true;
    }
    r.scoreChange = random.between(gameSet.minPvpWin, gameSet.maxPvpWin);
    pvp.score = r.scoreBefore + r.scoreChange;
}

}  // namespace fivefold
