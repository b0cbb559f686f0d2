/*
 * Works out stamina from one stored moment, the time at which it will be full. Each tick derives
 * the points due from that moment and the clock, so ticks that were missed are made up by the next
 * one. It then saves the player, and emits the countdown only in the menu.
 */
#include "gameFunction/datahandle/staminaClock.h"

#include <algorithm>

namespace fivefold {

namespace {

constexpr Millis tickPeriod = 1000ms;

}  // namespace

StaminaCountdown staCalulus(Player& player, UnixTime now, const GameSet& gameSet) {
    const std::int64_t nowS = now.time_since_epoch().count();
    const std::int64_t period = gameSet.stamintime;
    player.stamina = std::clamp(player.stamina, 0, std::max(player.maxstamina, 0));
    std::int64_t remaining = player.stamintime - nowS;
    bool gave = false;
    if (remaining > 0) {
        // Rounds up, so a period under way counts as a point still missing: with a period of 300,
        // 301 seconds left and a maximum of 10, 2 are missing and 8 are due.
        const std::int64_t missing = (remaining + period - 1) / period;
        const auto due = static_cast<int>(std::max<std::int64_t>(0, player.maxstamina - missing));
        if (player.stamina < due) {
            // Each point moves the full time one second earlier than it stood, however late its tick came.
            player.stamintime -= due - player.stamina;
            player.stamina = due;
            remaining = player.stamintime - nowS;
            gave = true;
        }
    }
    if (remaining <= 0 || player.stamina >= player.maxstamina) {
        player.stamina = player.maxstamina;
        player.stamintime = nowS;
        return {};
    }
    if (gave) return {};  // The countdown reads 00:00 on the second a point arrives.
    const auto left = static_cast<int>(remaining % period);
    return {left / 60, left % 60};
}

void StaminaClock::start() {
    // Cancelling first leaves one repeating tick when the clock is started twice.
    scope_.cancel();
    ports_.scheduler.every(scope_, tickPeriod, [this] { tick(); });
}

void StaminaClock::stop() {
    scope_.cancel();
}

void StaminaClock::tick() {
    std::optional<Player>& player = ports_.records.player;
    if (!player) return;
    const StaminaCountdown shown = staCalulus(*player, ports_.clock.now(), ports_.gameSet);
    ports_.saved.savePlayer(*player);
    if (ports_.records.page == page::inMenu) countdown.emit(shown);
}

}  // namespace fivefold
