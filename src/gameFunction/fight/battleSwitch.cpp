/*
 * Changes the fighter on the field for both sides. A tap or the opponent's choice applies the
 * gauge change, starts the cooldown of the fighter that leaves and then calls enter, while
 * autoChange picks up a chosen replacement and lets it enter after a delay. Each entrance turns
 * touch off, so whoever starts one also has to bring touch back through resetTouch.
 */
#include <algorithm>

#include "gameFunction/fight/battle.h"

namespace fivefold {

namespace {

constexpr Millis readyAfter = 500ms;
constexpr Millis warningAfter = 2500ms;
constexpr Millis warningLength = 6000ms;
constexpr Millis entranceAfter = 2800ms;
// Must stay longer than entranceAfter: enter clears touchAble_, so touch restored before the
// entrance would be lost again.
constexpr Millis touchAfter = 3000ms;

}  // namespace

void Battle::enter(Side s, int slot) {
    touchAble_ = attackAble_ = false;
    if (s == Side::mine) {
        // The entrance passives run while current still names the former fighter, which is why the
        // slot is passed along.
        passives(Trigger::entrance, s, slot, theirs_.current);
    } else {
        passives(Trigger::entrance, s, slot, mine_.current);
    }
    // Passives can end the battle, and then the newcomer does not take the field.
    if (finished_) return;
    side(s).current = side(s).onField = slot;
    Fighter& f = fighter(s, slot);
    if (f.pose != Pose::dead) {
        f.pose = Pose::ready;
        f.poseEnds = now() + 1000ms;
    }
    emit(Entered{s, slot});
    showHp(s);
    opponent_->entered(*this, s);
    // Both sides are made ready, whichever of them had the entrance.
    after(readyAfter, [this] { mine_.ready = theirs_.ready = true; });
}

void Battle::resetTouch() {
    if (!skillRun_) touchAble_ = true;
}

bool Battle::canTap(int slot) const {
    // The range check comes first because the slot indexes the team further down.
    if (slot < 0 || slot >= static_cast<int>(mine_.fighters.size())) return false;
    if (!inFight_ || finished_ || paused_ || !bothReady() || cutIn_) return false;
    const Fighter& f = mine_.fighters[static_cast<std::size_t>(slot)];
    if (!f.filled() || !f.selectable || f.fallen || f.cooling || f.unchange > 0) return false;
    // An unchangeable card on the field masks the whole team.
    if (mine_.fighter().stun > 0 || mine_.fighter().unchange > 0) return false;
    // With touch off, a tap still counts while the player's own skill runs and the opponent's does
    // not.
    return touchAble_ || (skillRun_ && mine_.skillRunning && !theirs_.skillRunning);
}

void Battle::tap(int slot) {
    if (!canTap(slot)) return;
    // False when the tap came in during the player's own skill; switchTo then leaves the
    // opponent's pose alone.
    const bool standby = touchAble_;
    if (slot != mine_.current) {
        switchTo(slot, standby);
    } else if (castable(mine_.fighter())) {
        castMine();
    }
}

void Battle::switchTo(int slot, bool standby) {
    Fighter& incoming = fighter(Side::mine, slot);
    if (incoming.confuse > 0) {
        // A confused fighter pays a tenth of its current HP to come on, so 200 becomes 180; this
        // alone cannot bring it to 0.
        incoming.hp *= 0.9;
        showHp(Side::mine);
    }
    if (standby && theirs_.fighter().stun == 0 && theirs_.fighter().pose != Pose::dead) {
        theirs_.fighter().pose = Pose::standby;
    }
    changeGauge(Side::mine, rules_.gameSet.bcChangeTeam);
    if (finished_) return;
    // Has to come before enter, which overwrites current; afterwards the cooldown would land on
    // the newcomer.
    startCooldown(Side::mine, mine_.current);
    enter(Side::mine, slot);
    startChains(300ms);
    after(500ms, [this] { resetTouch(); });
}

void Battle::opponentSwitches(int slot) {
    if (finished_ || paused_ || slot == theirs_.current) return;
    Fighter& incoming = fighter(Side::theirs, slot);
    if (incoming.confuse > 0) {
        incoming.hp *= 0.9;
        showHp(Side::theirs);
    }
    if (mine_.fighter().stun == 0 && mine_.fighter().pose != Pose::dead) mine_.fighter().pose = Pose::standby;
    changeGauge(Side::theirs, rules_.gameSet.bcChangeTeam);
    if (finished_) return;
    startCooldown(Side::theirs, theirs_.current);
    enter(Side::theirs, slot);
    startChains(300ms);
    // The player gets touch back at once here, whereas after the player's own switch it takes 500
    // ms.
    resetTouch();
}

void Battle::startCooldown(Side s, int slot) {
    Fighter& f = fighter(s, slot);
    // A timer left from an earlier cooldown would count the same fighter down twice as fast.
    f.cooldownTimer.cancel();
    f.cooling = true;
    const std::uint8_t heldBy = rules_.cooldownsHeld ? battleHolds : 0;
    f.cooldownTimer = keep(scheduler_.every(fightScope_, 1s,
                                            [this, s, slot] {
                                                Fighter& c = fighter(s, slot);
                                                if (finished_ || !c.cooling) {
                                                    c.cooldownTimer.cancel();
                                                    return;
                                                }
                                                // The first tick finds no shown count and starts
                                                // from cooldownSeconds: with 5 it shows 4 after one
                                                // second, and the fifth tick ends the cooldown. A
                                                // value of 0 still costs one tick.
                                                const int left = c.cooldownShown.value_or(c.cooldownSeconds) - 1;
                                                c.cooldownShown = left;
                                                if (left <= 0) endCooldown(s, slot);
                                            }),
                           heldBy);
}

void Battle::endCooldown(Side s, int slot) {
    Fighter& f = fighter(s, slot);
    f.cooling = false;
    f.cooldownShown.reset();
    f.cooldownTimer.cancel();
}

// Searches upwards from the slot after the fallen one and wraps round, so in a team of five with
// slot 3 fallen the order is 4, 0, 1, 2, 3. Cooling fighters are passed over unless no living
// fighter is free of cooldown. An empty team skips the loop, so the modulo never sees a size of 0.
std::optional<int> nextLiving(const std::vector<Fighter>& team, int fallen) {
    const int size = static_cast<int>(team.size());
    const bool allCooling = std::none_of(team.begin(), team.end(), [](auto& f) { return f.living() && !f.cooling; });
    for (int step = 1; step <= size; ++step) {
        const int slot = (fallen + step) % size;
        const Fighter& f = team[static_cast<std::size_t>(slot)];
        if (f.living() && (allCooling || !f.cooling)) return slot;
    }
    return std::nullopt;
}

std::optional<int> Battle::nextOf(Side s, int fallen) {
    if (s == Side::theirs) return opponent_->nextFighter(*this, fallen);
    return nextLiving(mine_.fighters, fallen);
}

void Battle::autoChange(Side s, int, int chosen) {
    touchAble_ = attackAble_ = false;
    // The choice may have fallen on a fighter that was still cooling, so its cooldown is dropped.
    endCooldown(s, chosen);
    // Only current moves now; onField follows when enter runs after entranceAfter.
    side(s).current = chosen;
    Fighter& survivor = side(other(s)).fighter();
    if (survivor.pose != Pose::dead) survivor.pose = Pose::standby;
    // The warning belongs to the last slot of the opposing team and starts 300 ms before that
    // fighter enters.
    const bool last = chosen == static_cast<int>(side(s).fighters.size()) - 1;
    if (rules_.bossWarning && s == Side::theirs && last) after(warningAfter, [this] { warning(); });
    after(entranceAfter, [this, s, chosen] {
        enter(s, chosen);
        startChains(1000ms);
    });
    after(touchAfter, [this] { resetTouch(); });
}

void Battle::warning() {
    warningOn_ = true;
    emit(Warning{true});
    hold(warningHold);
    keep(scheduler_.after(fightScope_, warningLength,
                          [this] {
                              warningOn_ = false;
                              emit(Warning{false});
                              release(warningHold);
                              // Kept under suspendHold and not warningHold, since a timer stopped
                              // by the warning's own hold could not reach the release.
                              resumed(true);
                          }),
         suspendHold);
}

}  // namespace fivefold
