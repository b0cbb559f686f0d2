#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/fight/battle.h"
#include "gameFunction/fight/rewards.h"

namespace fivefold {

/// What a won stage gave; the end page only reveals it.
struct StageRewards {
    double grade = 1;
    int stageExp = 0;
    std::optional<int> mvp;  ///< The MVP's slot; none when nobody scored.
    std::vector<CardGain> cards;
    std::vector<Drop> drops, mapDrops;
    bool noLosses = false, skillKill = false, firstClear = false;  ///< The three bonuses' conditions.
    std::string playTime;
    bool playerLevelUp = false;
    bool firstMapCleared = false;  ///< The last stage of the first map, cleared for the first time.
};

/// Settles a won stage once: experience, card levels, drops, bonuses, the player's level and the stage progress
/// go into the record together; the caller writes it once. A loss settles nothing.
std::optional<StageRewards> settleStage(Player& player, const std::vector<Fighter>& team, const BattleResult& result,
                                        std::string_view stageId, const Catalogue& catalogue, const GameSet& gameSet,
                                        Random& random, UnixTime now);

/// Records a won stage in the progress fields; answers whether it was the first map's last stage, first cleared.
bool battleEnd(Player& player, std::string_view stageId, const std::string& playTime, const Catalogue& catalogue);

}  // namespace fivefold
