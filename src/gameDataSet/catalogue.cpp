/*
 * Answers lookups in the catalogue's tables by key and language, handing back a copy of the
 * record. The getters choose a table and pass it to one of three helpers, which differ in what
 * they do when no language is chosen: use the English table, answer the empty record, or, for
 * tables without languages, just search. Callers must tell two outcomes apart: nothing, when the
 * table lacks the key, and the empty record, when the language gave no table to search.
 */
#include "gameDataSet/catalogue.h"

namespace fivefold {

namespace {

/// A fresh copy of the row, or nothing.
template <class Record>
Found<Record> row(const Table<Record>& table, std::string_view key) {
    // The table's std::less<> lets find take the string_view directly, without building a string
    // for the search.
    const auto found = table.find(key);
    if (found == table.end()) return {};
    return found->second;
}

/// Cards, possessions and items answer in English while no language is chosen: a new account needs them then.
template <class Record>
Found<Record> englishByDefault(const Localised<Record>& tables, std::string_view key, Language language) {
    // Languages are numbered from 1 and the arrays from 0, hence code - 1 below.
    const int code = chosen(language) ? static_cast<int>(language) : static_cast<int>(Language::english);
    return row(tables[code - 1], key);
}

template <class Record>
Found<Record> emptyByDefault(const Localised<Record>& tables, std::string_view key, Language language) {
    // The key is not looked at here, so an unknown key also gives the empty record while no
    // language is chosen. Returning early also keeps the index below inside the array.
    if (!chosen(language)) return Found<Record>::emptyRecord();
    return row(tables[static_cast<int>(language) - 1], key);
}

}  // namespace

Found<CardRecord> Catalogue::getCharAttr(std::string_view key, Language language) const {
    return englishByDefault(tables_.characters, key, language);
}

Found<PassiveRecord> Catalogue::getAbiliesAttr(std::string_view key, Language language) const {
    return emptyByDefault(tables_.chaabilies, key, language);
}

Found<SkillRecord> Catalogue::getSkillAttr(std::string_view key, Language language) const {
    return emptyByDefault(tables_.chaskills, key, language);
}

Found<PossessionRecord> Catalogue::getCsp(std::string_view key, Language language) const {
    return englishByDefault(tables_.csp, key, language);
}

Found<ItemRecord> Catalogue::getStuff(std::string_view key, Language language) const {
    return englishByDefault(tables_.stuffs, key, language);
}

Found<MapRecord> Catalogue::getMap(std::string_view mapId, Language language) const {
    return emptyByDefault(tables_.maps, mapId, language);
}

Found<StageRecord> Catalogue::getMainStage(std::string_view stageId, Language language) const {
    return emptyByDefault(tables_.mainStages, stageId, language);
}

Found<StageRecord> Catalogue::getBranchStage(std::string_view stageId, Language language) const {
    return emptyByDefault(tables_.branchStages, stageId, language);
}

Found<StageSettings> Catalogue::getStageSet(std::string_view stageId, Language language) const {
    return emptyByDefault(tables_.stageSets, stageId, language);
}

Found<StageSettings> Catalogue::getBranchStageSet(std::string_view stageId, Language language) const {
    return emptyByDefault(tables_.branchStageSets, stageId, language);
}

Found<StageEnemy> Catalogue::getStageEnemy(std::string_view key, Language language) const {
    return emptyByDefault(tables_.stageEnemies, key, language);
}

// Stage items, map items and branch stage items are tables of one type, Drop, so the compiler
// cannot notice a getter that reads the wrong one.
Found<Drop> Catalogue::getStageItem(std::string_view key, Language language) const {
    return emptyByDefault(tables_.stageItems, key, language);
}

Found<Drop> Catalogue::getMapItem(std::string_view key, Language language) const {
    return emptyByDefault(tables_.mapItems, key, language);
}

Found<StageEnemy> Catalogue::getBranchStageEnemy(std::string_view key, Language language) const {
    return emptyByDefault(tables_.branchStageEnemies, key, language);
}

Found<Drop> Catalogue::getBranchStageItem(std::string_view key, Language language) const {
    return emptyByDefault(tables_.branchStageItems, key, language);
}

// The id is matched as given, with no change of case, so "E31" does not find a record stored as
// "e31".
Found<EnemyRecord> Catalogue::getEnemAttr(std::string_view id) const {
    return row(tables_.enemycharacters, id);
}

Found<EnemySkillRecord> Catalogue::getEnemySkill(std::string_view id, Language language) const {
    return emptyByDefault(tables_.enemyskill, id, language);
}

Found<StoryLine> Catalogue::getStory(std::string_view key, Language language) const {
    // The English story table is empty, so without this line an English lookup would answer
    // nothing instead of the empty record.
    if (language == Language::english) return Found<StoryLine>::emptyRecord();
    return emptyByDefault(tables_.story, key, language);
}

// Takes no language, so a story effect can be found even in English, where getStory gives the
// empty record.
Found<StoryEffect> Catalogue::getStorySet(std::string_view id) const {
    return row(tables_.storySet, id);
}

Found<TeachStep> Catalogue::getTeach(std::string_view key, Language language) const {
    return emptyByDefault(tables_.teach, key, language);
}

Found<Hint> Catalogue::getHint(std::string_view key, Language language) const {
    return emptyByDefault(tables_.hint, key, language);
}

}  // namespace fivefold
