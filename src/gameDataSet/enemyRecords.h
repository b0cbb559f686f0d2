#pragma once

#include <string>

namespace fivefold {

/// An enemy kind ("e1" ...); one table for every language.
struct EnemyRecord {
    std::string id;
    int hp = 0;      ///< At level 1.
    int damage = 0;  ///< At level 1.
    int avoid = 0;
    int crit = 0;         ///< Whole percent, unlike the card's.
    double atkspeed = 0;  ///< Attacks per second.
    int hitCorrect = 0;
    int bc = 0;
    int Lv = 0;  // NOLINT(readability-identifier-naming): the stored name.

    bool operator==(const EnemyRecord&) const = default;
};

/// A skill that stage enemies cast ("EAS1" ...). Some ids act by id alone (the stage battle's special skills).
struct EnemySkillRecord {
    std::string id;
    std::string name;
    int damage = 0;    ///< Percent of the caster's damage.
    int hpdamage = 0;  ///< Percent of the struck card's maximum hit points.
    int hpheal = 0;
    int bc = 0;
    int stun = 0;      ///< Seconds.
    int keeptime = 0;  ///< Seconds.
    int atkup = 0;
    int avoidup = 0;
    int atkcount = 1;
    int target = 0;  ///< 3 every card of the player's team.
    int effect = 0;
    std::string note;

    bool operator==(const EnemySkillRecord&) const = default;
};

}  // namespace fivefold
