#pragma once

#include <string>

#include "gameDataSet/skillRecords.h"

namespace fivefold {

/// A possession ("csp1" ...): it fires like a passive ability of the card that wears it. Fragments hold -1 in
/// `switchOn` and every effect field.
struct PossessionRecord : Effects {
    int id = 0;      ///< Catalogue number.
    std::string no;  ///< The key.
    std::string name;
    int switchOn = 0;  ///< Written `switch`.
    std::string icon;
    int equip = 0;          ///< 1 equippable, 0 a fragment.
    std::string composite;  ///< What `need` fragments compose into; "-1" in equippable ones.
    int need = 0;
    int cost = 0;
    int sell = 0;  ///< In mat2.
    std::string note;

    bool operator==(const PossessionRecord&) const = default;
};

/// An item or currency ("mat1" ...).
struct ItemRecord {
    std::string no;  ///< The key.
    std::string engname;
    std::string name;
    int hpplus = 0;
    int atkplus = 0;
    int avoplus = 0;
    int critplus = 0;
    int hitplus = 0;
    int powplus = 0;
    int agiplus = 0;
    int pluscexp = 0;  ///< Card experience it gives in strengthening.
    int property = 0;  ///< -1 currencies, 3 the skill book, 4 stamina potions, else an attribute.
    int plusskillexp = 0;
    int stamina = 0;  ///< Points given when used; 9999 fills.
    int id = 0;       ///< Catalogue number.
    int sell = 0;     ///< In mat1.
    std::string note;

    bool operator==(const ItemRecord&) const = default;
};

}  // namespace fivefold
