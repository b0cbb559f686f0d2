#pragma once

#include "engine/core/clock.h"
#include "gameFunction/fight/battle.h"

namespace fivefold::balance {

/// How the simulated player taps in a battle: it casts every skill it can afford (so combos chain), and switches
/// to a card whose property beats the enemy on the field, or away from a card about to fall.
class BattlePilot {
public:
    /// Looks at the field and taps at most once.
    void look(Battle& battle);

private:
    bool cast(Battle& battle);
    bool switchCard(Battle& battle);
};

/// Plays a started battle to its end in frames of `frame`, the pilot looking every frame. A battle still going
/// at `limit` (battle time) is left and counts as lost. Answers whether it ended.
bool playToEnd(Battle& battle, BattlePilot* pilot, Millis frame = 100ms, Millis limit = 20min);

}  // namespace fivefold::balance
