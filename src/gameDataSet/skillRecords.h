#pragma once

#include <string>

namespace fivefold {

/// The effect fields shared by passive abilities, active skills and possessions. Shares are whole percentages of
/// the base each names; `bc` and `bce` are BC points; `keeptime` is seconds, 0 for the rest of the battle.
struct Effects {
    int target = 0;  ///< 2 the owner's whole side, 3 (skills) every card of the player's team.
    int damage = 0;
    int hpdamage = 0;
    int eatkdamage = 0;
    int heal = 0;
    int hpheal = 0;
    int eatkheal = 0;
    int atkup = 0;
    int avoidup = 0;
    int bc = 0;
    int bce = 0;
    int spreduce = 0;
    int powup = 0;
    int vitup = 0;
    int agiup = 0;
    int keeptime = 0;

    bool operator==(const Effects&) const = default;
};

/// A passive ability ("HPS1", "PS1" ...).
struct PassiveRecord : Effects {
    int no = 0;
    std::string id;
    std::string cname;
    std::string engname;
    std::string name;
    int switchOn = 0;  ///< Written `switch`: 0 battle start, 1 entering the field, 2 attacking, 3 being hit.
    int cooldown = 0;  ///< Seconds before the card may come back onto the field.
    int effect = 0;
    std::string note;
    std::string explanation;
    std::string tag;

    bool operator==(const PassiveRecord&) const = default;
};

/// An active skill ("HAS1", "AS1" ...).
struct SkillRecord : Effects {
    int no = 0;
    std::string id;
    std::string cname;
    std::string engname;
    std::string name;
    int combolv = 0;  ///< Place in the combo chain, 1 to 3.
    int level = 0;
    int bdamage = 0;
    int stun = 0;           ///< Seconds.
    int atkcount = 0;       ///< Hits over which damage and healing are split.
    int strategypoint = 0;  ///< SP cost of one cast.
    int combotype = 0;
    std::string note;
    std::string explanation;

    bool operator==(const SkillRecord&) const = default;
};

}  // namespace fivefold
