#pragma once

#include <optional>
#include <string>

namespace fivefold {

/// The effect fields that skills, passive abilities and possessions share. Percentages are whole percentages and
/// stay so until used; `keepSeconds` 0 means for the rest of the battle.
struct Effect {
    int target = 0;     ///< 2: the owner's team mates too; 3 (skills): every hit also lands on the card side's others.
    double damage = 0;  ///< Of the owner's attack.
    double hpDamage = 0;        ///< Of the opponent's maximum HP.
    double enemyAtkDamage = 0;  ///< Of the opponent's attack.
    double heal = 0;            ///< Of the owner's attack.
    double hpHeal = 0;          ///< Of the healed fighter's maximum HP.
    double enemyAtkHeal = 0;    ///< Of the opponent's attack.
    double atkUp = 0, avoidUp = 0;
    double bc = 0;   ///< Added to the owner's gauge.
    double bce = 0;  ///< Added to the other side's gauge.
    double spReduce = 0;
    double powUp = 0, vitUp = 0, agiUp = 0;
    double keepSeconds = 0;
};

/// An active skill (a card's) or an enemy skill.
struct Skill {
    std::string id;
    int comboLevel = 1;
    double cost = 0;  ///< SP; the fighter's copy holds the current, cut cost.
    int hits = 1;
    double stunSeconds = 0;
    Effect effect;
};

/// When a passive ability or possession fires.
enum class Trigger { battleStart = 0, entrance = 1, attack = 2, hit = 3, never = -1 };

struct Passive {
    Trigger trigger = Trigger::never;
    Effect effect;
};

/// The stage enemy's skill trigger.
struct EnemyTrigger {
    int kind = -1;  ///< 0 hp below, 1 hp above, 2 gauge below, 3 gauge above, 4 a draw below `value`.
    double value = 0;
    double cooldownSeconds = 0;
    int countdown = 0;  ///< Must be 0 for a cast.
    int castsLeft = 0;
    bool available = true;
};

}  // namespace fivefold
