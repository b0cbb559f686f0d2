#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameFunction/fight/battle.h"
#include "gameFunction/fight/stageResults.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// What a battle other than a stage changes in the stage battle's scene: its foes and rules, its background and
/// prizes, and the one settlement of a win. Such a battle tells no story, so its screen is built a step sooner.
struct FightMode {
    BattleRules rules;
    std::vector<Fighter> enemies;
    std::unique_ptr<OpponentController> opponent;
    std::string background;              ///< A picture of "background/", without ".png".
    std::array<std::string, 3> bonuses;  ///< The three prizes the end page shows.
    bool pauseAfterCard = false;         ///< A won card's row shows at once, then waits 500 ms.
    bool raidPace = false;               ///< The end page's results keep the raid's pace (EndPageFacts).
    double enemyScale = 1;               ///< The foes' figures grow by this beyond their own size.
    /// Settles a won battle into the record, once; the end page reveals what it answers. It may name in `bonuses`
    /// the prizes that were drawn as it settled.
    using Settle = std::function<std::optional<StageRewards>(Player&, const std::vector<Fighter>& team,
                                                             const BattleResult&, std::array<std::string, 3>& bonuses)>;
    Settle settle;
};

}  // namespace fivefold
