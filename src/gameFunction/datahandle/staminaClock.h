#pragma once

#include "engine/core/scheduler.h"
#include "engine/core/signal.h"
#include "gameFunction/datahandle/dataPorts.h"

namespace fivefold {

/// The countdown to the next stamina point.
struct StaminaCountdown {
    int minutes = 0, seconds = 0;
};

/// One second of the clock: gives every point that has fallen due (also when no tick landed on its second),
/// fills stamina once `stamintime` has passed, and keeps it within 0 and `maxstamina`. Answers the countdown.
StaminaCountdown staCalulus(Player& player, UnixTime now, const GameSet& gameSet);

/// The stamina clock: a tick every second that recounts, writes "player.json" and tells the menu.
class StaminaClock {
public:
    explicit StaminaClock(DataPorts& ports) : ports_(ports) {}

    void start();
    void stop();
    void tick();

    /// The menu's countdown and stamina bar (acted on only in "InMenu").
    Signal<StaminaCountdown> countdown;

private:
    DataPorts& ports_;
    Scope scope_;
};

}  // namespace fivefold
