#pragma once

#include <optional>
#include <string>

namespace fivefold {

/// One card of the catalogue. The field names are those of the saved and uploaded player record.
struct CardRecord {
    int no = 0;  ///< Catalogue number; 0 for the empty-slot card.
    std::string engname;
    std::string id;  ///< The key ("c1"); "0" for the empty-slot card, whose key is "c0".
    std::string title;
    std::string name;
    int bVitality = 0;  ///< Base VIT at level 1.
    double inGameVIT = 0;
    int bPower = 0;
    double inGamePOW = 0;
    int bAgility = 0;
    double inGameAGI = 0;
    int hp = 0;  ///< As stored; owned cards compute their own.
    int damage = 0;
    int avoid = 0;
    int crit = 0;  ///< Hundredths of a percent.
    int hitCorrect = 0;
    double aspd = 0;  ///< Normal attacks per second.
    std::string passiveSkill;
    std::string activeSkill;
    int traceType = 0;
    int balance = 0;
    int lvTest = 0;
    int racetype = 0;           ///< Growth class 0, 1 or 2.
    int num = 0;                ///< Grade; 1 plays the rare reveal of a draw.
    int property = 0;           ///< Attribute 0, 1 or 2.
    std::optional<int> effect;  ///< Skill effect "s" + n; absent in the empty-slot card.
    int sell = 0;
    std::string note;

    bool operator==(const CardRecord&) const = default;
};

}  // namespace fivefold
