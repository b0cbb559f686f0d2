#pragma once

#include "engine/core/clock.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

struct LevelExp {
    int total = 0;  ///< From level 1 to this level.
    int need = 0;   ///< From this level to the next.

    bool operator==(const LevelExp&) const = default;
};

/// The card level curve for a `racetype` (0, 1, any other) at `level`.
LevelExp cardExpCalculus(int racetype, int level, const GameSet& gameSet);
/// The player level curve at `level`.
LevelExp playerExpCalculusAt(int level, const GameSet& gameSet);

/// After a battle: turns `experience` (the record's `exp` with the battle's added) into levels. Every level
/// gained refills stamina, and an odd one raises `maxstamina`. Answers whether a level was gained.
bool playerExpCalculusInGame(Player& player, double experience, UnixTime now, const GameSet& gameSet);

struct MenuLevelUp {
    bool gained = false;
    bool refilled = false;  ///< An odd level was reached: the stamina-full notice is no longer due.
};
/// In the menu header: as after a battle, but only odd levels raise and refill stamina.
MenuLevelUp playerExpCalculus(Player& player, double experience, UnixTime now, const GameSet& gameSet);

/// `value` times the factor of an attack of property `attacker` on `target`; other properties leave it.
double fightingPropertyCalculus(int attacker, int target, double value, const GameSet& gameSet);

}  // namespace fivefold
