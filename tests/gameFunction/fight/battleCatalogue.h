/*
 * Builds a small catalogue in memory for the battle tests and seats a player's first card in a
 * team. The records refer to each other by key, so a key changed in one place has to change in the
 * others.
 */
#pragma once

#include "gameDataSet/catalogue.h"
#include "gameFunction/fight/stageSetup.h"

namespace fivefold::test {

/// A few records of each kind the battles read, in every language.
inline Catalogue battleCatalogue() {
    CatalogueTables t;
    // Writes the same record into the table of each language, so a test gets the same data
    // whichever language is set.
    auto everywhere = [](auto& localised, const std::string& key, const auto& record) {
        for (auto& table : localised) table[key] = record;
    };
    CardRecord card;
    card.id = "c1";
    card.bVitality = 2000;
    card.bPower = 280;
    card.bAgility = 150;
    card.hitCorrect = 250;
    card.aspd = 1.25;
    // Must match the keys of the skill and the passive record added below.
    card.activeSkill = "HAS1";
    card.passiveSkill = "HPS1";
    card.property = 1;
    card.effect = 4;
    everywhere(t.characters, "c1", card);
    SkillRecord skill;
    skill.id = "HAS1";
    skill.combolv = 1;
    skill.strategypoint = 2200;
    skill.atkcount = 3;
    skill.damage = 550;
    everywhere(t.chaskills, "HAS1", skill);
    PassiveRecord passive;
    passive.id = "HPS1";
    passive.switchOn = 1;
    passive.cooldown = 25;
    passive.hpheal = 2;
    passive.keeptime = 10;
    everywhere(t.chaabilies, "HPS1", passive);
    EnemyRecord enemy;
    enemy.id = "e31";
    enemy.hp = 10000;
    enemy.damage = 500;
    enemy.avoid = 80;
    enemy.crit = 5;
    enemy.atkspeed = 1;
    enemy.hitCorrect = 200;
    // Enemies have one table for all languages, so this is a plain assignment.
    t.enemycharacters["e31"] = enemy;
    for (const char* stage : {"m08", "m39", "m05"}) {
        for (int k = 1; k <= 2; ++k) {
            StageEnemy placed;
            placed.battlestage = stage;
            placed.seq = k;
            // Spelled "E31" here but keyed "e31" in the enemy table, so the two texts do not match
            // as they stand. The placements themselves are keyed by stage and place, such as
            // "m08_1" and "m08_2".
            placed.valueno = "E31";
            placed.picno = "C68";
            placed.lv = 3;
            everywhere(t.stageEnemies, std::string(stage) + "_" + std::to_string(k), placed);
        }
    }
    auto stageRow = [&](const char* id, const char* map, const char* final) {
        StageRecord row;
        row.battlestage = id;
        row.stageby = map;
        row.finalstage = final;
        everywhere(t.mainStages, id, row);
    };
    // The last field covers three cases: empty, "1" and "0".
    stageRow("m05", "map01", "");
    stageRow("m06", "map01", "1");
    stageRow("m12", "map02", "0");
    stageRow("m20", "map02", "1");
    auto mapRow = [&](const char* id, const char* front) {
        MapRecord map;
        map.map = id;
        map.front = front;
        everywhere(t.maps, id, map);
    };
    // The links fork: map02 and map03 both name map01, and map04 names map02. The first map names
    // none.
    mapRow("map01", "");
    mapRow("map02", "map01");
    mapRow("map03", "map01");
    mapRow("map04", "map02");
    StageSettings settings;
    settings.battlestage = "m05";
    settings.exp = 500;
    settings.goldpm = 1;
    settings.bonus1 = "mat2";
    settings.bonus3 = "mat3";
    everywhere(t.stageSets, "m05", settings);
    StageSettings branch;
    branch.battlestage = "s01";
    branch.exp = 100;
    branch.goldpm = 1;
    branch.bonus3 = "mat3";
    everywhere(t.branchStageSets, "s01", branch);
    // The fields are filled by position, so a change to their order in Drop has to be followed
    // here.
    everywhere(t.stageItems, "m05_1", Drop{"m05", "mat1", 100, 50, 100, 1});
    everywhere(t.mapItems, "item1", Drop{"", "mat2", 100, 10, 10, 1});
    return Catalogue(std::move(t));
}

/// The battle slots of a record whose first team holds its first card.
inline std::vector<Fighter> setTeam(Player& player, const Catalogue& catalogue, const GameSet& gameSet) {
    // Needs at least one card, since front() of an empty list is undefined. It changes the
    // player's own record: the card's posId takes the first place and -1 the other four. The key
    // "t1" and the team number 1 passed next belong together.
    player.team["t1"] = {player.myCards.front().posId, -1, -1, -1, -1};
    return setMyFightingTeam(player, 1, catalogue, gameSet);
}

}  // namespace fivefold::test
