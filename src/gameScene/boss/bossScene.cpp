/*
 * Sets up the shared fight screen for a raid on one boss and turns the outcome into the rows of
 * the end page. makeBossScene gives FightScene a callable that builds the mode from the services
 * it is handed. The mode carries a settle callback, which settles the raid for the player and
 * passes the rewards through raidRewardRows.
 */
#include "gameScene/boss/bossScene.h"

#include "gameFunction/boss/raidChallenge.h"
#include "gameFunction/boss/raidRules.h"
#include "gameFunction/boss/raidTables.h"

namespace fivefold {

StageRewards raidRewardRows(const RaidRewards& rewards) {
    StageRewards rows{.grade = rewards.grade,
                      .stageExp = rewards.stageExp,
                      .mvp = rewards.mvp,
                      .cards = rewards.cards,
                      .noLosses = rewards.noLosses,
                      .skillKill = rewards.skillKill,
                      .firstClear = rewards.firstWinPrize.has_value(),
                      .playTime = rewards.playTime,
                      .playerLevelUp = rewards.playerLevelUp};
    // Items and possessions share one list here, so that each row keeps its place in the drop table.
    rows.mapDrops = rewards.drops;
    // This must follow the copy above, which would overwrite a card pushed earlier. With three
    // drops the card becomes the fourth row.
    if (rewards.bossCard) rows.mapDrops.push_back(Drop{.no = *rewards.bossCard, .amount = 1});
    return rows;
}

FightMode raidMode(const RaidStage& raid, const FightSceneServices& services) {
    FightMode mode{.rules = raidRules(),
                   .enemies = {bossFighter(raid, services.catalogue, services.random)},
                   .opponent = raidOpponent(),
                   .background = "boss1",
                   .bonuses = {raid.bonus1, raid.bonus2, firstWinPicture},
                   .pauseAfterCard = true,
                   .raidPace = true,
                   .enemyScale = 1.4};
    // The raid is captured by value because the callback outlives this call; the services are
    // captured by reference and must live as long as the mode.
    mode.settle = [raid, &services](Player& player, const std::vector<Fighter>& team, const BattleResult& result,
                                    std::array<std::string, 3>& bonuses) -> std::optional<StageRewards> {
        const std::vector<Drop> drops = bossDrops(raid.level);
        const auto settled = settleRaid(player, team, result, raid, drops, services.catalogue, services.gameSet,
                                        services.random, services.clock.now());
        if (!settled) return std::nullopt;
        if (settled->firstWinPrize) bonuses[2] = *settled->firstWinPrize;  // The row shows what was granted.
        return raidRewardRows(*settled);
    };
    return mode;
}

std::unique_ptr<FightScene> makeBossScene(FightSceneServices services, RaidStage raid) {
    // The services are moved from here, so the callable works with those it receives as own.
    return std::make_unique<FightScene>(
        std::move(services), [raid = std::move(raid)](const FightSceneServices& own) { return raidMode(raid, own); });
}

}  // namespace fivefold
