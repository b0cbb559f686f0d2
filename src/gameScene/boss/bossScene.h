#pragma once

#include <memory>

#include "gameFunction/boss/raidResults.h"
#include "gameScene/fight/fightMode.h"
#include "gameScene/fight/fightScene.h"

namespace fivefold {

/// The raid's first-win bonus picture until a win names the prize that was drawn.
inline constexpr const char* firstWinPicture = "mat3";

/// A settled raid in the end page's terms: the drop rows in the table's order, then the boss's card; the first win
/// as the third bonus.
StageRewards raidRewardRows(const RaidRewards& rewards);

/// The raid on the stage battle's screen: the boss alone against the team, by the raid's rules, before
/// "background/boss1", settled once by the raid's own rewards.
FightMode raidMode(const RaidStage& raid, const FightSceneServices& services);

/// The scene "boss" for the boss accepted at the dialog's OK.
std::unique_ptr<FightScene> makeBossScene(FightSceneServices services, RaidStage raid);

}  // namespace fivefold
