#pragma once

#include <string>

namespace fivefold {

/// A place on the world map ("map01" ...).
struct MapRecord {
    std::string map;
    std::string front;  ///< Empty, or the map that must be finished first.
    std::string name;
    std::string icon;
    int stageswitch = 0;  ///< 0 the main-stage list, any other the branch-stage list.
    double posx = 0;      ///< Share of the world map picture's width.
    double posy = 0;

    bool operator==(const MapRecord&) const = default;
};

/// A row of the main-stage ("m00" ...) or branch-stage ("s00" ...) list: a section header or a stage.
struct StageRecord {
    std::string battlestage;
    std::string front;  ///< Main list: the row before; branch list: empty.
    std::string name;
    std::string stageby;     ///< The map the row belongs to.
    std::string depend;      ///< "-1" on a section header, else the header's id.
    int sequence = 0;        ///< Place in its section, from 1.
    std::string finalstage;  ///< "" most rows, "1" the last stage of a map, any other text the last of a section.

    bool header() const { return depend == "-1"; }
    bool operator==(const StageRecord&) const = default;
};

/// What a stage costs, yields and shows; keyed by stage id, none for section headers.
struct StageSettings {
    std::string battlestage;
    int energe = 0;  ///< Stamina points per attempt.
    int exppm = 0;
    int goldpm = 0;  ///< Factor on every drop's amount.
    int ebc = 0;
    int minexp = 0;
    int exp = 0;  ///< Base experience of a win.
    int maxexp = 0;
    int wave = 0;
    std::string bonus1;  ///< For a win without a fallen card.
    std::string bonus2;  ///< For a win whose last enemy fell to a skill.
    std::string bonus3;  ///< For the first win.
    std::string background;

    bool operator==(const StageSettings&) const = default;
};

/// One enemy of one stage, keyed by the stage id, "_" and its place from 1.
struct StageEnemy {
    std::string battlestage;
    int seq = 0;
    std::string valueno;  ///< "E31": the enemy record, looked up in lower case.
    std::string picno;    ///< "C68": the art it wears, in lower case.
    int property = 0;
    int lv = 1;
    std::string skill1;  ///< Enemy skill id, or "" for none.
    int type1 = 0;       ///< Trigger kind 0 to 4.
    double value1 = 0;   ///< Trigger threshold.
    int cd1 = 0;         ///< Seconds between casts.
    int timers1 = 0;     ///< Casts per battle.
    int countdown1 = 0;

    bool operator==(const StageEnemy&) const = default;
};

/// One possible reward of a won battle. Map drops ("item1" ...) have no `battlestage`.
struct Drop {
    std::string battlestage;
    std::string no;  ///< Item id; map drops may name a possession or a card.
    int chance = 0;  ///< Percent.
    int amount = 0;  ///< Least quantity; the battle writes the granted one into its copy.
    int maxamount = 0;
    int switchOn = 0;  ///< Written `switch`: 1 scales the quantity by the BC grade factor.

    bool operator==(const Drop&) const = default;
};

}  // namespace fivefold
