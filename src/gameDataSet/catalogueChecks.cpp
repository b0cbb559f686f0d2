/*
 * Cross-checks a fully loaded set of tables and throws CatalogueError at the first reference or
 * value that breaks a rule. checkCatalogue runs the passes, which share small helpers that look an
 * id up and hand file, key and field to fail. Main and branch stages go through the same
 * functions, each time with the stage list that belongs to the rows at hand. The tables are read
 * and not changed, so the order of the passes decides just which fault is reported first.
 */
#include "gameDataSet/catalogueChecks.h"

#include <cctype>

#include <fmt/format.h>

#include "gameDataSet/catalogueFiles.h"
#include "gameDataSet/catalogueLoader.h"

namespace fivefold {

namespace {

namespace files = catalogueFiles;

// An index from 0 into the tables by language, one less than the code of Language::english.
constexpr int english = 2;  ///< Ids and numbers are equal in every language; check one.

[[noreturn]] void fail(std::string_view file, std::string_view key, std::string_view field, std::string_view problem) {
    throw CatalogueError(fmt::format("{}: {}: {}: {}", file, key, field, problem));
}

// An empty id is looked up like any other, so callers test a field that may be blank before they
// call.
template <class Record>
void expectIn(const Table<Record>& table, std::string_view id, std::string_view what, std::string_view file,
              std::string_view key, std::string_view field) {
    if (!table.contains(id)) fail(file, key, field, fmt::format("names no {} \"{}\"", what, id));
}

// Folds a copy, so the record keeps its own spelling: "E3" is looked up as "e3".
std::string lower(std::string_view id) {
    std::string text(id);
    // std::tolower is undefined for negative values other than EOF, which a plain char above 127
    // can be; hence the cast.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// A reward names an item ("m…"), a possession ("cs…") or a card (any other).
void expectReward(const CatalogueTables& tables, std::string_view id, std::string_view file, std::string_view key,
                  std::string_view field) {
    // Must come before the fall-through to cards, as both kinds start with "c": "csp4" is a
    // possession, "c4" a card. An empty id also falls through and is refused, since readCard
    // admits no empty key.
    if (id.starts_with("cs")) return expectIn(tables.csp[english], id, "possession", file, key, field);
    if (id.starts_with("m")) return expectIn(tables.stuffs[english], id, "item", file, key, field);
    expectIn(tables.characters[english], id, "card", file, key, field);
}

void checkCards(const CatalogueTables& tables) {
    for (const auto& [key, card] : tables.characters[english]) {
        // The empty slot leaves the loop here, so its race, attribute and speed are not held to
        // the ranges below.
        if (key == "c0") {
            if (!card.passiveSkill.empty() || !card.activeSkill.empty())
                fail(files::characters, key, "passiveSkill", "the empty-slot card has no skills");
            continue;
        }
        expectIn(tables.chaabilies[english], card.passiveSkill, "passive ability", files::characters, key,
                 "passiveSkill");
        expectIn(tables.chaskills[english], card.activeSkill, "active skill", files::characters, key, "activeSkill");
        if (card.racetype < 0 || card.racetype > 2) fail(files::characters, key, "racetype", "is not 0, 1 or 2");
        if (card.property < 0 || card.property > 2) fail(files::characters, key, "property", "is not 0, 1 or 2");
        if (card.aspd <= 0) fail(files::characters, key, "aspd", "is not above 0");
    }
    // The loop sees just the rows that exist, so a missing "c0" needs its own test.
    if (!tables.characters[english].contains("c0"))
        fail(files::characters, "c0", "id", "the empty-slot card is missing");
}

void checkPossessions(const CatalogueTables& tables) {
    for (const auto& [key, possession] : tables.csp[english]) {
        if (possession.equip != 0 && possession.equip != 1) fail(files::csp, key, "equip", "is neither 0 nor 1");
        // Equippable possessions hold "-1" in composite, which is no key of this table and would
        // fail the lookup below.
        if (possession.equip == 1) continue;
        expectIn(tables.csp[english], possession.composite, "possession", files::csp, key, "composite");
        if (possession.need < 1) fail(files::csp, key, "need", "a fragment needs at least one of its kind");
    }
}

// `main` turns on two rules that branch stages are spared: a non-empty front must name a stage of
// the same list, and a stage that is no header must name its map.
void checkStageList(const CatalogueTables& tables, const Table<StageRecord>& list, const Table<StageSettings>& settings,
                    std::string_view file, bool main) {
    for (const auto& [key, stage] : list) {
        if (!stage.stageby.empty()) expectIn(tables.maps[english], stage.stageby, "map", file, key, "stageby");
        if (main && !stage.front.empty()) expectIn(list, stage.front, "stage", file, key, "front");
        if (stage.header()) {
            if (stage.stageby.empty()) fail(file, key, "stageby", "a section header names its map");
            if (settings.contains(key)) fail(file, key, "depend", "a section header has no settings row");
            continue;
        }
        // A fightable stage hangs below a header directly; a depend that names another fightable
        // stage is refused. The end test has to come first, as the iterator is read right after
        // it.
        const auto header = list.find(stage.depend);
        if (header == list.end() || !header->second.header())
            fail(file, key, "depend", fmt::format("names no section header \"{}\"", stage.depend));
        if (main && stage.stageby.empty()) fail(file, key, "stageby", "a main stage names its map");
        // With expectStage in checkSettings this makes the match exact: one settings row for each
        // fightable stage, and none for a header or an unknown stage.
        if (!settings.contains(key)) fail(file, key, "battlestage", "the stage has no settings row");
    }
}

/// The stage of a row keyed "m05_1" exists and can be fought.
void expectStage(const Table<StageRecord>& list, std::string_view stage, std::string_view file, std::string_view key,
                 std::string_view field) {
    const auto found = list.find(stage);
    if (found == list.end()) fail(file, key, field, fmt::format("names no stage \"{}\"", stage));
    if (found->second.header()) fail(file, key, field, fmt::format("\"{}\" is a section header", stage));
}

void checkSettings(const CatalogueTables& tables, const Table<StageSettings>& settings, const Table<StageRecord>& list,
                   std::string_view file) {
    for (const auto& [key, row] : settings) {
        // The key is itself the stage id here, because readStageSettings has already required
        // battlestage to equal it.
        expectStage(list, key, file, key, "battlestage");
        expectReward(tables, row.bonus1, file, key, "bonus1");
        expectReward(tables, row.bonus2, file, key, "bonus2");
        expectReward(tables, row.bonus3, file, key, "bonus3");
        if (row.energe < 0) fail(file, key, "energe", "is below 0");
    }
}

void checkEnemies(const CatalogueTables& tables, const Table<StageEnemy>& enemies, const Table<StageRecord>& list,
                  std::string_view file) {
    for (const auto& [key, enemy] : enemies) {
        expectStage(list, enemy.battlestage, file, key, "battlestage");
        // Both ids are folded to lower case for the lookup; skill1 below is compared as written.
        expectIn(tables.enemycharacters, lower(enemy.valueno), "enemy", file, key, "valueno");
        expectIn(tables.characters[english], lower(enemy.picno), "card", file, key, "picno");
        if (!enemy.skill1.empty())
            expectIn(tables.enemyskill[english], enemy.skill1, "enemy skill", file, key, "skill1");
        // An enemy without a skill passes as long as timers1 is 0 or less.
        if (enemy.timers1 > 0 && enemy.skill1.empty()) fail(file, key, "skill1", "a skill that can be cast is named");
        if (enemy.property < 0 || enemy.property > 2) fail(file, key, "property", "is not 0, 1 or 2");
    }
}

void checkDrops(const CatalogueTables& tables, const Table<Drop>& drops, const Table<StageRecord>& list,
                std::string_view file) {
    for (const auto& [key, drop] : drops) {
        expectStage(list, drop.battlestage, file, key, "battlestage");
        // Stage drops are looked up among the items alone, whereas map drops and bonuses may also
        // be cards or possessions.
        expectIn(tables.stuffs[english], drop.no, "item", file, key, "no");
    }
}

void checkStory(const CatalogueTables& tables) {
    // The story is loaded without English, so its table at index 2 is empty and a loop over that
    // would check nothing.
    for (const auto& [key, line] : tables.story[0]) {
        if (!line.effect.empty()) expectIn(tables.storySet, line.effect, "story effect", files::story, key, "effect");
        if (!line.pic.empty()) expectIn(tables.characters[english], lower(line.pic), "card", files::story, key, "pic");
        // Cuts the running number off at the last underscore: "m05_2" gives "m05". A key without
        // one stays whole, since rfind then returns npos.
        const auto stage = std::string_view(key).substr(0, key.rfind('_'));
        const auto& list = stage.starts_with("m") ? tables.mainStages[english] : tables.branchStages[english];
        expectStage(list, stage, files::story, key, "stagename");
    }
}

}  // namespace

void checkCatalogue(const CatalogueTables& tables) {
    checkCards(tables);
    checkPossessions(tables);
    // Each call pairs rows with the settings or stages of the same branch; a mixed pair would
    // report sound ids as missing.
    checkStageList(tables, tables.mainStages[english], tables.stageSets[english], files::mainStages, true);
    checkStageList(tables, tables.branchStages[english], tables.branchStageSets[english], files::branchStages, false);
    checkSettings(tables, tables.stageSets[english], tables.mainStages[english], files::stageSets);
    checkSettings(tables, tables.branchStageSets[english], tables.branchStages[english], files::branchStageSets);
    checkEnemies(tables, tables.stageEnemies[english], tables.mainStages[english], files::stageEnemies);
    checkEnemies(tables, tables.branchStageEnemies[english], tables.branchStages[english], files::branchStageEnemies);
    checkDrops(tables, tables.stageItems[english], tables.mainStages[english], files::stageItems);
    checkDrops(tables, tables.branchStageItems[english], tables.branchStages[english], files::branchStageItems);
    // Map drops belong to no stage, so the reward is the one reference to check.
    for (const auto& [key, drop] : tables.mapItems[english]) expectReward(tables, drop.no, files::mapItems, key, "no");
    checkStory(tables);
}

}  // namespace fivefold
