/*
 * Lists the fields of the player record and its nested records, so that one sequence drives both
 * the reader, which fills the members, and the writer, which emits them in the same order. A
 * visitor supplies the call operator, plus `raw`, `wrapped` and `unknown` for the records that use
 * them. Nested records come back to these overloads through the visitor itself. `unknown` has to
 * be the last call of a description, because the reader treats every name not asked for by then as
 * unknown.
 */
#pragma once

#include "gameDataSet/recordFields.h"
#include "gameFunction/player/player.h"

// The field names of the saved record, once for reading and writing: each describe() hands every field to the
// visitor `v` as v(name, value), and the fields it did not know to v.unknown(...). The catalogue's part of an
// owned entry is described where the catalogue reads it.

namespace fivefold::fields {

// There is no `unknown` call here, nor in the two counts and the clear time, so extra fields
// inside those objects are not carried over to the next write.
template <class V>
void describe(V& v, DeviceInfo& device) {
    v("device", device.device);
    v("platform", device.platform);
}

template <class V>
void describe(V& v, CurrencyCount& count) {
    v("all", count.all);
    v("cost", count.cost);
    v("left", count.left);
}

template <class V>
void describe(V& v, SoulCount& count) {
    v("mat3", count.mat3);
    v("energe", count.energe);
    v("capsule", count.capsule);
    v("stuffbox", count.stuffbox);
    v("cspbox", count.cspbox);
    v("cardbox", count.cardbox);
    v("teambox", count.teambox);
}

template <class V>
void describe(V& v, ClearTime& clear) {
    v("stage", clear.stage);
    v("time", clear.time);
}

template <class V>
void describe(V& v, PvpRecord& pvp) {
    v("score", pvp.score);
    v("win", pvp.win);
    v("lose", pvp.lose);
    v("lastLose", pvp.lastLose);
    v("laseLose", pvp.laseLose);
    // A field described after this call would be stored twice when read, in its member and as
    // unknown text, and then written under the same key twice.
    v.unknown(pvp.unknown);
}

template <class V>
void describe(V& v, OwnedCard& card) {
    // The base part goes through the same visitor, so its names already count as known when
    // `unknown` runs below.
    recordFields::describe(v, static_cast<CardRecord&>(card));
    v("posId", card.posId);
    v("lv", card.lv);
    v("maxLv", card.maxLv);
    v("expValue", card.expValue);
    v("maxExp", card.maxExp);
    v("nextLvExp", card.nextLvExp);
    v("hpPlus", card.hpPlus);
    v("powPlus", card.powPlus);
    v("vitPlus", card.vitPlus);
    v("agiPlus", card.agiPlus);
    v("atkPlus", card.atkPlus);
    v("avoidPlus", card.avoidPlus);
    v("critPlus", card.critPlus);
    v("hitPlus", card.hitPlus);
    v("upTimes", card.upTimes);
    v("hpstrTime", card.hpstrTime);
    v("powstrTime", card.powstrTime);
    v("vitstrTime", card.vitstrTime);
    v("agistrTime", card.agistrTime);
    v("atkstrTime", card.atkstrTime);
    v("avoidstrTime", card.avoidstrTime);
    v("critstrTime", card.critstrTime);
    v("hitstrTime", card.hitstrTime);
    v("csp", card.csp);
    v.unknown(card.unknown);
}

template <class V>
void describe(V& v, OwnedPossession& possession) {
    recordFields::describe(v, static_cast<PossessionRecord&>(possession));
    v("posId", possession.posId);
    v.unknown(possession.unknown);
}

template <class V>
void describe(V& v, OwnedItem& item) {
    recordFields::describe(v, static_cast<ItemRecord&>(item));
    v("posId", item.posId);
    v("select", item.select);
    v.unknown(item.unknown);
}

// A new saved member needs its line before `unknown`; without one, its value would be kept as
// unknown text while the member stayed at its start value.
template <class V>
void describe(V& v, Player& player) {
    v("id", player.id);
    v("pwd", player.pwd);
    v("name", player.name);
    v("deviceInfo", player.deviceInfo);
    v("lv", player.lv);
    v("exp", player.exp);
    v("maxexp", player.maxexp);
    v("stamina", player.stamina);
    v("maxstamina", player.maxstamina);
    v("stamintime", player.stamintime);
    v("mat1", player.mat1);
    v("mat2", player.mat2);
    v("mat3", player.mat3);
    v("mat1Cal", player.mat1Cal);
    v("mat2Cal", player.mat2Cal);
    v("mat3Cal", player.mat3Cal);
    v("myCards", player.myCards);
    v("myCsp", player.myCsp);
    v("myStuff", player.myStuff);
    v("cardBox", player.cardBox);
    v("stuffBox", player.stuffBox);
    v("cspBox", player.cspBox);
    v("teamSort", player.teamSort);
    v("cspSort", player.cspSort);
    v("stuffSort", player.stuffSort);
    v("capsuleCard", player.capsuleCard);
    v("team", player.team);
    v("maxteam", player.maxteam);
    v("currentteam", player.currentteam);
    // Taken as raw text, so any JSON shape is accepted and handed back without being given a type.
    v.raw("mycuttentteam", player.mycuttentteam);
    v("recordMap", player.recordMap);
    v("recordStage", player.recordStage);
    v("lastPlayMap", player.lastPlayMap);
    v("clearStage", player.clearStage);
    // While unset, an optional field is left out of the output, so its absence survives a read and
    // a write.
    v("clearStageTime", player.clearStageTime);
    v("clearBranchStage", player.clearBranchStage);
    v("playingStage", player.playingStage);
    v("firstTime", player.firstTime);
    v("teaching", player.teaching);
    v("teachNum", player.teachNum);
    v("teachBattleWin", player.teachBattleWin);
    v("mailID", player.mailID);
    v("mailRead", player.mailRead);
    v("mailTake", player.mailTake);
    v("recordMailID", player.recordMailID);
    v("newsID", player.newsID);
    v("newsRead", player.newsRead);
    v("newsRecordID", player.newsRecordID);
    // A language with code 2 is saved as {"language": {"set": 2}}. Only the named inner key is
    // read; other keys in the wrapper are dropped, since the outer name counts as known.
    v.wrapped("language", "set", player.language);
    v.wrapped("comment", "map01", player.commentMap01);
    v.wrapped("boss", "passTime", player.bossPassTime);
    v("pvp", player.pvp);
    v.unknown(player.unknown);
}

}  // namespace fivefold::fields
