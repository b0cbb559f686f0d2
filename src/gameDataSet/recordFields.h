/*
 * Lists the fields of cards, possessions and items as templates over a visitor, so that one list
 * serves different uses. A visitor needs a call operator for each field type and a member local
 * for texts by language. Fields are passed as non-const references, which lets a visitor such as
 * RowReader fill the record in.
 */
#pragma once

#include "gameDataSet/cardRecord.h"
#include "gameDataSet/possessionRecords.h"
#include "gameDataSet/skillRecords.h"

// The field names of the records that also live on in the player's saved entries, once for the data files and the
// saved record: each describe() hands every field to the visitor `v` in the order of its table, as v(name, field),
// and each text shown to the player as v.local(name, field).

namespace fivefold::recordFields {

// Also called directly by readPassive and readSkill, whose other fields are read by hand.
template <class V>
void describeEffects(V& v, Effects& effects) {
    v("target", effects.target);
    v("damage", effects.damage);
    v("hpdamage", effects.hpdamage);
    v("eatkdamage", effects.eatkdamage);
    v("heal", effects.heal);
    v("hpheal", effects.hpheal);
    v("eatkheal", effects.eatkheal);
    v("atkup", effects.atkup);
    v("avoidup", effects.avoidup);
    v("bc", effects.bc);
    v("bce", effects.bce);
    v("spreduce", effects.spreduce);
    v("powup", effects.powup);
    v("vitup", effects.vitup);
    v("agiup", effects.agiup);
    v("keeptime", effects.keeptime);
}

// In a card `id` is the text key and `no` its number: "c12" has no 12. Possessions and items have
// it the other way round.
template <class V>
void describe(V& v, CardRecord& card) {
    v("no", card.no);
    v("engname", card.engname);
    v("id", card.id);
    v.local("title", card.title);
    v.local("name", card.name);
    v("bVitality", card.bVitality);
    v("inGameVIT", card.inGameVIT);
    v("bPower", card.bPower);
    v("inGamePOW", card.inGamePOW);
    v("bAgility", card.bAgility);
    v("inGameAGI", card.inGameAGI);
    v("hp", card.hp);
    v("damage", card.damage);
    v("avoid", card.avoid);
    v("crit", card.crit);
    v("hitCorrect", card.hitCorrect);
    v("aspd", card.aspd);
    v("passiveSkill", card.passiveSkill);
    v("activeSkill", card.activeSkill);
    v("traceType", card.traceType);
    v("balance", card.balance);
    v("lvTest", card.lvTest);
    v("racetype", card.racetype);
    v("num", card.num);
    v("property", card.property);
    v("effect", card.effect);
    v("sell", card.sell);
    v.local("note", card.note);
}

// Here `no` is the key and `id` the number, as in "csp7" with id 7.
template <class V>
void describe(V& v, PossessionRecord& possession) {
    v("id", possession.id);
    v("no", possession.no);
    v.local("name", possession.name);
    // `switch` is a C++ keyword, so the member cannot carry the stored name.
    v("switch", possession.switchOn);
    // The record is passed as its Effects base; the call stands here to keep the table's field
    // order.
    describeEffects(v, possession);
    v("icon", possession.icon);
    v("equip", possession.equip);
    v("composite", possession.composite);
    v("need", possession.need);
    v("cost", possession.cost);
    v("sell", possession.sell);
    v.local("note", possession.note);
}

// `engname` goes through the plain call, so it is one text for all languages, unlike `name`.
template <class V>
void describe(V& v, ItemRecord& item) {
    v("no", item.no);
    v("engname", item.engname);
    v.local("name", item.name);
    v("hpplus", item.hpplus);
    v("atkplus", item.atkplus);
    v("avoplus", item.avoplus);
    v("critplus", item.critplus);
    v("hitplus", item.hitplus);
    v("powplus", item.powplus);
    v("agiplus", item.agiplus);
    v("pluscexp", item.pluscexp);
    v("property", item.property);
    v("plusskillexp", item.plusskillexp);
    v("stamina", item.stamina);
    v("id", item.id);
    v("sell", item.sell);
    v.local("note", item.note);
}

}  // namespace fivefold::recordFields
