#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/scheduler.h"
#include "gameFunction/fight/effect.h"

namespace fivefold {

/// The pose the fighter's figure plays; the automatic player's stall guard reads it, no rule waits on it.
enum class Pose { ready, standby, attack, attacked, dead };

/// The levelled values of a card before the battle: what its stats grow from.
struct CardBase {
    double vitality = 0, power = 0, agility = 0;
    double vitPlus = 0, powPlus = 0, agiPlus = 0, hpPlus = 0, atkPlus = 0, avoidPlus = 0, critPlus = 0;
};

/// One battle participant. A card computes its attack, avoid and crit from VIT, POW and AGI; a flat fighter (a stage
/// enemy, the raid's boss) from its start values. Raises are fractions (0.2 = +20 %); `crit` is in hundredths of a
/// percent for every fighter.
struct Fighter {
    std::string id = "0";  ///< "0": an empty slot, which takes no part in anything.
    bool card = true;
    int property = 0;
    double hitCorrect = 0;
    double speed = 1;  ///< Blows a second.
    int effect = 0;    ///< The skill effect picture of a card; an enemy's is its skill's.
    int posId = 0;     ///< The owned card it came from, for the write-back.

    CardBase base;
    double vit = 0, pow = 0, agi = 0;                 ///< Current stats of a card.
    double oldDamage = 0, oldAvoid = 0, oldCrit = 0;  ///< Start values of a flat fighter.

    double hp = 0, maxHp = 0, damage = 0, avoid = 0, crit = 0;

    double atkUp = 0, avoidUp = 0;    ///< Raises of the skill kind.
    double pAtkUp = 0, pAvoidUp = 0;  ///< Raises of the passive kind.
    double powUp = 0, vitUp = 0, agiUp = 0, critUp = 0, hpUp = 0, hitUp = 0;

    int stun = 0, silent = 0, confuse = 0, unchange = 0;  ///< A status holds while its count is above 0.
    double poisonDamage = 0, poisonShare = 0;             ///< HP a second, and a share of maxHp a second.
    bool poisoned = false;
    bool normalImmune = false, skillImmune = false;
    bool propertyImmune[3] = {false, false, false};

    bool lifeSteal = false;
    double lifeStealShare = 0;

    std::optional<Skill> skill;
    double baseCost = 0;  ///< The uncut SP cost.
    std::optional<Passive> passive, possession;
    EnemyTrigger trigger;

    int cooldownSeconds = 0;  ///< The switch-out cooldown.
    bool cooling = false;
    std::optional<int> cooldownShown;  ///< The count the card shows, from the first second on.
    Timer cooldownTimer;

    bool skillReady = false;  ///< The combo chain allows its skill.
    bool fallen = false;      ///< Stays true for the rest of the battle.
    bool selectable = true;

    double totalDamage = 0, totalHurt = 0, totalHeal = 0;
    int showTicks = 0;

    Pose pose = Pose::ready;
    Millis poseEnds{};  ///< When a pose that plays once has played.

    bool filled() const { return id != "0"; }
    bool living() const { return filled() && !fallen && hp > 0; }
};

/// A slot with no card.
Fighter emptySlot();

/// A card fighter at the start of a battle: its stats from its levelled base values.
Fighter cardFighter(const CardBase& base);

/// The share an HP bar shows: HP over its maximum, held to 0 .. 1 (an opponent's HP may lie above it); an empty bar
/// when there is no maximum, as for a boss of level 1.
double hpBarShare(const Fighter& fighter);

/// Recomputes attack, avoid and crit from the stats, the raises and the side's BC modifier. None goes below 0.
void recomputeStats(Fighter& fighter, double bcModifier);

/// Recomputes VIT, POW and AGI from their raises, keeping the HP share, then the other stats.
void recomputeBaseStats(Fighter& fighter, double bcModifier);

}  // namespace fivefold
