#pragma once

#include <optional>

#include "engine/core/clock.h"
#include "gameFunction/player/gameSet.h"

namespace fivefold {

/// The numbers and switches in which the stage battle, the raid and PvP differ. Everything else is one core.
struct BattleRules {
    Millis statusTick = 200ms;  ///< Status icons, fallen marks and show time.
    /// After a restart the first swing comes one period later (PvP), not at once.
    bool firstSwingAfterPeriod = false;
    /// A swing that fails its gate ends its chain; otherwise it is dropped and the loop goes on.
    bool failedGateEndsChain = true;
    Millis freeze = 2500ms;  ///< The skill freeze after the cut-in.
    /// When attacks restart after a freeze; nothing: the held loops go on mid-period.
    std::optional<Millis> attacksAfterFreeze = 0ms;
    /// The continue after a pause restarts both chains 300 ms later; otherwise held loops go on.
    bool restartAttacksOnResume = true;
    /// A freeze's end also runs the continue's restart after its own, so that the loops restarted at once are
    /// superseded before they swing: their first step still rolls and asks the attack passives.
    bool resumeRestartAfterFreeze = false;
    bool cooldownsHeld = true;         ///< Switch-out cooldowns stop in pause and freeze.
    bool comboRestartsOnCast = false;  ///< A cast restarts the combo countdown instead of keeping its rhythm.
    bool teamHpHeal = true;            ///< A skill's `hpHeal` with target 2 heals the team, not the caster alone.
    bool bossWarning = true;           ///< The warning before the opponent's last fighter.
    bool opponentPaysSp = false;       ///< The opponent has an SP pool and pays for its casts.
    /// An opponent's damaging entrance passive freezes the battle this long.
    std::optional<Millis> opponentEntranceFreeze;
    /// The player's skills of target 3 also strike the opponent's bench.
    bool playerSkillsHitBench = false;
    double opponentGaugeStart = 50000;  ///< May lie above the maximum until its first change.
    GameSet gameSet = initGameSet();    ///< Gauges, pools, bonuses and the combo window.
};

/// The stage battle's rules for a stage number; the enemy's gauge starts higher on later stages.
BattleRules stageRules(int stageNumber);

}  // namespace fivefold
