#pragma once

#include "gameDataSet/catalogue.h"
#include "gameDataSet/rowReader.h"

namespace fivefold {

// One reader for each kind of row: the fields in the order of their tables, and the key checked against the
// field that repeats it.
CardRecord readCard(RowReader& row);
PassiveRecord readPassive(RowReader& row);
SkillRecord readSkill(RowReader& row);
PossessionRecord readPossession(RowReader& row);
ItemRecord readItem(RowReader& row);
MapRecord readMap(RowReader& row);
StageRecord readStage(RowReader& row);
StageSettings readStageSettings(RowReader& row);
StageEnemy readStageEnemy(RowReader& row);
Drop readStageDrop(RowReader& row);
Drop readMapDrop(RowReader& row);
EnemyRecord readEnemy(RowReader& row);
EnemySkillRecord readEnemySkill(RowReader& row);
StoryLine readStoryLine(RowReader& row);
StoryEffect readStoryEffect(RowReader& row);
TeachStep readTeachStep(RowReader& row);
Hint readHint(RowReader& row);

}  // namespace fivefold
