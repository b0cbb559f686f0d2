#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// Why the pre-battle team choice's sure button launches nothing. A full box names the first full one in the order
/// cards, possessions, items: the box-full notice shows its picture.
enum class LaunchCheck { ready, noStamina, cardBoxFull, cspBoxFull, stuffBoxFull, emptyTeam, noEnemy };

/// The checks of a launch costing `cost` stamina with the battle team, in the order the player meets them.
LaunchCheck checkLaunch(const Player& player, int cost);

/// The launch: when every check passes, spends the stamina (once) and, for a stage, records it as being played.
/// `stageId` is nothing for a raid. The caller builds the fighters and changes scene on `ready`; it closes the
/// team choice first, so that a second tap finds nothing to launch.
LaunchCheck launchBattle(Player& player, int cost, const std::optional<std::string>& stageId, UnixTime now,
                         const GameSet& gameSet);

/// A stage's launch: a stage that places no enemy is refused first, before anything is spent, since it could only
/// be won at once; then as `launchBattle`.
LaunchCheck launchStage(Player& player, const Catalogue& catalogue, const std::string& stageId, int cost, UnixTime now,
                        const GameSet& gameSet);

/// Back from a battle that began at level `levelBefore`: a level raised to a multiple of 5 brings 3 soul, counted as
/// earned. Answers whether the soul came, so that the caller saves the record.
bool levelBonus(Player& player, int levelBefore);

/// The menu is back after the win that first completed the first map (`firstMapCleared`): the one time the player
/// is asked to rate the game, marks the question asked and answers true that one time.
bool askRating(Player& player, bool firstMapCleared);
/// The rating's thanks: 5 soul, counted as earned.
void thankForRating(Player& player);

}  // namespace fivefold
