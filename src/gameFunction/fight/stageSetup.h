#pragma once

#include <string_view>
#include <vector>

#include "gameDataSet/catalogue.h"
#include "gameFunction/fight/fighter.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// A card of the player's (or an uploaded) team made ready for battle: its levelled stats, a copy of its skill,
/// its passive ability and possession.
Fighter cardFighterOf(const OwnedCard& card, const Catalogue& catalogue, const GameSet& gameSet);

/// Five slots from team `number` of the record; a position that names no owned card is an empty slot.
std::vector<Fighter> setMyFightingTeam(const Player& player, int number, const Catalogue& catalogue,
                                       const GameSet& gameSet);

/// The enemies of a stage in their order, grown by their level; none when the stage has none.
std::vector<Fighter> enemyTeamStageSet(std::string_view stageId, const Catalogue& catalogue, Language language);
/// Whether the stage places an enemy that its battle can build, as the launch asks before anything is spent.
bool stageHasEnemy(std::string_view stageId, const Catalogue& catalogue);

/// The number written after the first letter of a stage id ("m05" is 5); 0 when there is none.
int stageNumber(std::string_view stageId);

/// A skill, passive or possession record in the battle's terms.
Skill battleSkill(const SkillRecord& record);
Skill battleSkill(const EnemySkillRecord& record);
Passive battlePassive(const Effects& record, int switchOn);

}  // namespace fivefold
