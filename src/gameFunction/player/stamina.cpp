/*
 * Keeps the stamina count and `stamintime`, the second at which it is full, in step: setting and
 * spending move the time, and the recount derives the count from it.
 */
#include "gameFunction/player/stamina.h"

#include <algorithm>

namespace fivefold {

namespace {

std::int64_t seconds(UnixTime time) {
    return time.time_since_epoch().count();
}

}  // namespace

void setStamina(Player& player, int stamina, UnixTime now, const GameSet& gameSet) {
    player.stamina = std::clamp(stamina, 0, player.maxstamina);
    const int missing = player.maxstamina - player.stamina;
    // As the clock does when it adds a point: full at the last second of the last missing period.
    player.stamintime = missing == 0 ? seconds(now) : seconds(now) + std::int64_t{missing} * gameSet.stamintime - 1;
}

void spendStamina(Player& player, int points, UnixTime now, const GameSet& gameSet) {
    const std::int64_t time = std::int64_t{points} * gameSet.stamintime - 1;
    // From full, the wait starts now, as the stored time may be long past; otherwise it extends
    // the running wait.
    player.stamintime = player.stamina >= player.maxstamina ? seconds(now) + time : player.stamintime + time;
    player.stamina -= points;
}

void calculusPlayerEnerge(Player& player, UnixTime now, const GameSet& gameSet) {
    const std::int64_t remaining = player.stamintime - seconds(now);
    if (remaining <= 0) {
        player.stamina = player.maxstamina;
        player.stamintime = seconds(now);
        return;
    }
    // Rounds up, so a started period counts as a missing point: with 300-second periods, 599
    // seconds left means 2 points missing.
    const auto missing = (remaining + gameSet.stamintime - 1) / gameSet.stamintime;
    player.stamina = static_cast<int>(std::max<std::int64_t>(0, player.maxstamina - missing));
}

}  // namespace fivefold
