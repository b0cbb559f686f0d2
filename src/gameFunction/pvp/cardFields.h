#pragma once

namespace fivefold {

/// Copies the fields in which an owned card and its uploaded form agree (ids, base stats, level, experience, plus
/// values, the worn possession), either way: both name them alike.
template <class From, class To>
void copyCardFields(const From& from, To& to) {
    to.id = from.id;
    to.bVitality = from.bVitality;
    to.bPower = from.bPower;
    to.bAgility = from.bAgility;
    to.lv = from.lv;
    to.maxLv = from.maxLv;
    to.posId = from.posId;
    to.expValue = static_cast<decltype(to.expValue)>(from.expValue);
    to.maxExp = static_cast<decltype(to.maxExp)>(from.maxExp);
    to.nextLvExp = static_cast<decltype(to.nextLvExp)>(from.nextLvExp);
    to.hpPlus = from.hpPlus;
    to.powPlus = from.powPlus;
    to.vitPlus = from.vitPlus;
    to.agiPlus = from.agiPlus;
    to.atkPlus = from.atkPlus;
    to.avoidPlus = from.avoidPlus;
    to.critPlus = from.critPlus;
    to.hitPlus = from.hitPlus;
    to.csp = from.csp;
}

}  // namespace fivefold
