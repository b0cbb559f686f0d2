#pragma once

namespace fivefold {

/// How much faster a stage's enemies grow with their level, by the stage number. The bands are open at both ends.
double enemyGrowthBonus(int stageNumber);
/// The factor of the enemy's starting BC gauge; in the two highest bands the gauge starts above its maximum.
double enemyGaugeFactor(int stageNumber);

}  // namespace fivefold
