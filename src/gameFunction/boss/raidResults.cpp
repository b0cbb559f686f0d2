/*
 * Pays out a won raid directly into the player's record and lists what was paid for the result
 * screen. The grade comes first because the drops depend on it, and the experience and best card
 * come before the cards' shares. Every call that finds a win pays again, so a battle must be
 * settled once.
 */
#include "gameFunction/boss/raidResults.h"

#include <array>

#include "gameFunction/player/levels.h"

namespace fivefold {

namespace {

/// One of these goes to an account's first raid win.
constexpr std::array firstWinPrizes{"mat8", "mat9", "mat10", "mat11", "mat12", "mat28", "mat29", "mat30"};

}  // namespace

std::optional<RaidRewards> settleRaid(Player& player, const std::vector<Fighter>& team, const BattleResult& result,
                                      const RaidStage& stage, std::span<const Drop> bossDrops,
                                      const Catalogue& catalogue, const GameSet& gameSet, Random& random,
                                      UnixTime now) {
    if (!result.won) return std::nullopt;
    RaidRewards r;
    r.grade = bcGrade(result.gauge, gameSet);
    // With the stage's usual 1000 experience the draw runs from 500 to 1500.
    r.stageExp = random.between(static_cast<int>(stage.exp * 0.5), static_cast<int>(stage.exp * 1.5));
    r.mvp = theMvp(team, gameSet);
    r.cards = giveCardExperience(player, team, r.stageExp, r.mvp, catalogue, gameSet);
    for (const Drop& drop : bossDrops) {
        if (auto won = rollDrop(drop, stage.goldpm, r.grade, random)) {
            credit(player, won->no, won->amount, catalogue, gameSet);
            r.drops.push_back(*won);
        }
    }
    // The draw starts at 0 and equality wins, so at a chance of 1 both 0 and 1 give the card.
    if (random.between(0, 100) <= stage.bossCardChance && !stage.bossCard.empty()) {
        credit(player, stage.bossCard, 1, catalogue, gameSet);
        r.bossCard = stage.bossCard;
    }
    r.noLosses = result.noLosses;
    r.skillKill = result.bySkill;
    if (r.noLosses && !stage.bonus1.empty()) credit(player, stage.bonus1, 1, catalogue, gameSet);
    if (r.skillKill && !stage.bonus2.empty()) credit(player, stage.bonus2, 1, catalogue, gameSet);
    // A record without this flag counts as not having won a raid yet.
    if (!player.bossPassTime.value_or(false)) {
        player.bossPassTime = true;
        r.firstWinPrize = random.pick(firstWinPrizes);
        credit(player, *r.firstWinPrize, 1, catalogue, gameSet);
    }
    r.playTime = playTimeText(result.playSeconds);
    player.exp += r.stageExp;
    // The level is worked out from the new total, so the experience has to be added first.
    r.playerLevelUp = playerExpCalculusInGame(player, player.exp, now, gameSet);
    player.teachBattleWin = true;
    return r;
}

}  // namespace fivefold
