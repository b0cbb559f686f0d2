/*
 * Names the JSON files of the catalogue as paths relative to the data folder. The loader joins
 * each to its folder to open the file, and the loader and the checks put the same text at the head
 * of their error messages.
 */
#pragma once

namespace fivefold::catalogueFiles {

// The data files below data/gameDataSet; each is an object from key to record.
inline constexpr const char* characters = "card.json";
inline constexpr const char* chaabilies = "chaabilies.json";
inline constexpr const char* chaskills = "chaskills.json";
inline constexpr const char* csp = "csp.json";
inline constexpr const char* stuffs = "stuffs.json";
// The mapStage/ prefix is part of the name, so a message shows the subfolder too.
inline constexpr const char* maps = "mapStage/map.json";
inline constexpr const char* mainStages = "mapStage/mainStage.json";
inline constexpr const char* branchStages = "mapStage/branchStage.json";
inline constexpr const char* stageSets = "mapStage/stageSet.json";
inline constexpr const char* branchStageSets = "mapStage/branchStageSet.json";
inline constexpr const char* stageEnemies = "mapStage/stageEnemy.json";
inline constexpr const char* stageItems = "mapStage/stageItem.json";
inline constexpr const char* mapItems = "mapStage/mapItem.json";
inline constexpr const char* branchStageEnemies = "mapStage/branchStageEnemy.json";
inline constexpr const char* branchStageItems = "mapStage/branchStageItem.json";
// Read into a single table, not one per language, as is storySet.
inline constexpr const char* enemycharacters = "enemycharacters.json";
inline constexpr const char* enemyskill = "enemyskill.json";
// Its texts come in two languages, without English.
inline constexpr const char* story = "story.json";
inline constexpr const char* storySet = "storySet.json";
inline constexpr const char* teach = "teach.json";
inline constexpr const char* hint = "hint.json";

}  // namespace fivefold::catalogueFiles
