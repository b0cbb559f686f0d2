#pragma once

#include "engine/core/clock.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// Sets stamina (held to 0 .. `maxstamina`) and moves `stamintime` to match, so that a recount from the clock
/// gives the same number: now while full, else the moment the missing points are back.
void setStamina(Player& player, int stamina, UnixTime now, const GameSet& gameSet);
/// Spends `points` that the caller has checked are there.
void spendStamina(Player& player, int points, UnixTime now, const GameSet& gameSet);
/// The recount at start and resume: `maxstamina` less the points that `stamintime` says are still missing, or
/// full once it has passed.
void calculusPlayerEnerge(Player& player, UnixTime now, const GameSet& gameSet);

}  // namespace fivefold
