#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "gameDataSet/cardRecord.h"
#include "gameDataSet/enemyRecords.h"
#include "gameDataSet/found.h"
#include "gameDataSet/guideRecords.h"
#include "gameDataSet/language.h"
#include "gameDataSet/possessionRecords.h"
#include "gameDataSet/skillRecords.h"
#include "gameDataSet/stageRecords.h"
#include "gameDataSet/storyRecords.h"

namespace fivefold {

template <class Record>
using Table = std::map<std::string, Record, std::less<>>;

/// One table in each of the three languages: traditional, simplified, english. The story has no English table.
template <class Record>
using Localised = std::array<Table<Record>, 3>;

/// Every table of the catalogue, as the loader reads them.
struct CatalogueTables {
    Localised<CardRecord> characters;
    Localised<PassiveRecord> chaabilies;
    Localised<SkillRecord> chaskills;
    Localised<PossessionRecord> csp;
    Localised<ItemRecord> stuffs;
    Localised<MapRecord> maps;
    Localised<StageRecord> mainStages;
    Localised<StageRecord> branchStages;
    Localised<StageSettings> stageSets;
    Localised<StageSettings> branchStageSets;
    Localised<StageEnemy> stageEnemies;
    Localised<Drop> stageItems;
    Localised<Drop> mapItems;
    Localised<StageEnemy> branchStageEnemies;
    Localised<Drop> branchStageItems;
    Table<EnemyRecord> enemycharacters;
    Localised<EnemySkillRecord> enemyskill;
    Localised<StoryLine> story;  ///< The English table stays empty.
    Table<StoryEffect> storySet;
    Localised<TeachStep> teach;
    Localised<Hint> hint;
};

/// The game's fixed content, loaded once and never changed. Every lookup answers a fresh copy of one record in
/// the language asked for, nothing for a key its table lacks, and, in every set but cards, possessions and items
/// (which answer in English), the empty record for a language outside 1 to 3.
class Catalogue {
public:
    explicit Catalogue(CatalogueTables tables) : tables_(std::move(tables)) {}

    Found<CardRecord> getCharAttr(std::string_view key, Language language) const;
    Found<PassiveRecord> getAbiliesAttr(std::string_view key, Language language) const;
    Found<SkillRecord> getSkillAttr(std::string_view key, Language language) const;
    Found<PossessionRecord> getCsp(std::string_view key, Language language) const;
    Found<ItemRecord> getStuff(std::string_view key, Language language) const;

    Found<MapRecord> getMap(std::string_view mapId, Language language) const;
    Found<StageRecord> getMainStage(std::string_view stageId, Language language) const;
    Found<StageRecord> getBranchStage(std::string_view stageId, Language language) const;
    Found<StageSettings> getStageSet(std::string_view stageId, Language language) const;
    Found<StageSettings> getBranchStageSet(std::string_view stageId, Language language) const;
    Found<StageEnemy> getStageEnemy(std::string_view key, Language language) const;
    Found<Drop> getStageItem(std::string_view key, Language language) const;
    Found<Drop> getMapItem(std::string_view key, Language language) const;
    Found<StageEnemy> getBranchStageEnemy(std::string_view key, Language language) const;
    Found<Drop> getBranchStageItem(std::string_view key, Language language) const;

    /// `id` in lower case ("e31"); the same for every language.
    Found<EnemyRecord> getEnemAttr(std::string_view id) const;
    Found<EnemySkillRecord> getEnemySkill(std::string_view id, Language language) const;

    /// Traditional and Simplified only: English answers the empty record.
    Found<StoryLine> getStory(std::string_view key, Language language) const;
    Found<StoryEffect> getStorySet(std::string_view id) const;

    Found<TeachStep> getTeach(std::string_view key, Language language) const;
    Found<Hint> getHint(std::string_view key, Language language) const;

    /// Read-only access for checks and tools that walk whole tables.
    const CatalogueTables& tables() const { return tables_; }

private:
    CatalogueTables tables_;
};

}  // namespace fivefold
