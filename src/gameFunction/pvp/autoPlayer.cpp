/*
 * Plays the opponent's side of a fight by reacting to battle events with skill tries and card
 * switches. Events start an action at once or book it on the battle's clock, and tryCast and
 * considerSwitch check the battle's state again when they run. gate_ is shared by all switch
 * paths: it opens after the start of the fight, closes while a switch is sought and reopens after
 * a delay that depends on the outcome.
 */
#include "gameFunction/pvp/autoPlayer.h"

#include <algorithm>

namespace fivefold {

namespace {

constexpr Millis gateAfterStart = 800ms;
constexpr Millis checkAfterEntrance = 500ms;
constexpr Millis tryAfterEntrance = 2500ms;
constexpr Millis tryAfterHp = 1200ms;
constexpr Millis gateAfterSwitch = 6000ms;
constexpr Millis gateAfterNothing = 2000ms;
constexpr Millis stallRestart = 100ms;

/// The chance in 101 of a skill try at this HP share.
int tryChance(double share) {
    // Lower bounds belong to their band: 0.6 gives 20 and 0.4 gives 50. From 0.8 up and below 0.1
    // the chance is 0.
    if (share >= 0.6 && share < 0.8) return 20;
    if (share >= 0.4 && share < 0.6) return 50;
    if (share >= 0.1 && share < 0.4) return 80;
    return 0;
}

}  // namespace

void AutoPlayer::fightBegan(Battle& battle) {
    // The callback keeps a pointer to this object, which must therefore still exist when the
    // battle runs it.
    battle.after(gateAfterStart, [this] { gate_ = true; });
}

void AutoPlayer::entered(Battle& battle, Side side) {
    if (side == Side::mine) {
        battle.after(checkAfterEntrance, [this, &battle] {
            // Of the 101 values from 0 to 100, 50 lie above 50, so a switch is considered slightly
            // less than half the time.
            if (battle.random().between(0, 100) > 50) considerSwitch(battle, Finder::property);
        });
    } else {
        // The try is for the field card of that later moment.
        battle.after(tryAfterEntrance, [this, &battle] { tryCast(battle, battle.side(Side::theirs).current); });
    }
}

void AutoPlayer::hpShown(Battle& battle) {
    const Fighter& f = battle.side(Side::theirs).fighter();
    const double share = f.maxHp > 0 ? f.hp / f.maxHp : 0;
    if (battle.random().between(0, 100) < tryChance(share)) {
        // The slot is fixed now, so if another card has taken the field when the delay ends,
        // tryCast drops the try.
        const int slot = battle.side(Side::theirs).current;
        battle.after(tryAfterHp, [this, &battle, slot] { tryCast(battle, slot); });
    }
    const auto& team = battle.side(Side::theirs).fighters;
    const bool anyLiving = std::any_of(team.begin(), team.end(), [](const Fighter& c) { return c.living(); });
    if (anyLiving && share < 0.4 && gate_) considerSwitch(battle, Finder::property);
}

void AutoPlayer::gaugeChanged(Battle& battle) {
    // An empty gauge ends the fight first: no switch, and no switch bonus, may refill it.
    const double gauge = battle.side(Side::theirs).gauge;
    // No finder is named here, so considerSwitch chooses among all three at random.
    if (gauge > 0 && gauge < 25000 && gate_) considerSwitch(battle, std::nullopt);
}

void AutoPlayer::everySecond(Battle& battle) {
    stallGuard(battle);
}

void AutoPlayer::stallGuard(Battle& battle) {
    if (!battle.bothReady() || battle.cutInRunning()) return;
    const Fighter& mine = battle.side(Side::mine).fighter();
    const Fighter& theirs = battle.side(Side::theirs).fighter();
    if (mine.pose == Pose::standby && theirs.pose == Pose::standby) {
        standCheck_ = 0;
        battle.startChains(stallRestart);
    }
    const bool played = battle.now() >= mine.poseEnds && battle.now() >= theirs.poseEnds;
    // The counter comes last in the condition, so it grows only when both attack poses have run
    // out their time. The second such check restarts the chains.
    if (mine.pose == Pose::attack && theirs.pose == Pose::attack && played && ++attackCheck_ >= 2) {
        attackCheck_ = 0;
        battle.startChains(stallRestart);
    }
}

std::optional<int> AutoPlayer::nextFighter(Battle& battle, int fallen) {
    return nextLiving(battle.side(Side::theirs).fighters, fallen);
}

void AutoPlayer::considerSwitch(Battle& battle, std::optional<Finder> mode) {
    if (battle.finished() || !gate_ || !battle.bothReady() || battle.skillRunning() || battle.cutInRunning()) return;
    // A blow that fells a field card redraws the bars before the fall is dealt with: the auto change alone
    // replaces the fallen card.
    if (battle.side(Side::mine).fighter().fallen || battle.side(Side::theirs).fighter().fallen) return;
    // Closed before the search so that no other event starts a second switch. Each way out must
    // reopen it: switchTo books that, and the last line does it when nobody was found.
    gate_ = false;
    std::vector<Finder> untried{Finder::cooldown, Finder::property, Finder::combo};
    if (mode) untried = {*mode};
    // A finder that yields nobody hands over to a random one, until none is left.
    while (!untried.empty()) {
        const int pick = mode ? 0 : battle.random().between(0, static_cast<int>(untried.size()) - 1);
        const Finder finder = untried[static_cast<std::size_t>(pick)];
        if (const auto slot = find(battle, finder)) {
            switchTo(battle, *slot);
            return;
        }
        untried.erase(untried.begin() + pick);
        // A requested finder gets the first try alone. If `property` finds nobody, `cooldown` and
        // `combo` remain and are drawn at random.
        if (mode) {
            mode.reset();
            untried = {Finder::cooldown, Finder::property, Finder::combo};
            std::erase(untried, finder);
        }
    }
    gate_ = true;
}

// Picks at random among the living cards that fit the finder. The card on the field is not left
// out, so the result may be the current slot, which switchTo treats as no switch.
std::optional<int> AutoPlayer::find(Battle& battle, Finder finder) {
    const auto& team = battle.side(Side::theirs).fighters;
    const int facing = battle.side(Side::mine).fighter().property;
    const auto beats = [&](int property) { return propertyFactor(property, facing, battle.rules().gameSet) > 1; };
    std::vector<int> candidates;
    for (int slot = 0; slot < static_cast<int>(team.size()); ++slot) {
        const Fighter& f = team[static_cast<std::size_t>(slot)];
        if (!f.living()) continue;
        const bool fits = finder == Finder::cooldown   ? !f.cooling
                          : finder == Finder::property ? (f.property == facing || beats(f.property))
                                                       : (f.skill && f.skill->comboLevel == 1);
        if (fits) candidates.push_back(slot);
    }
    if (candidates.empty()) return std::nullopt;
    return battle.random().pick(candidates);
}

void AutoPlayer::switchTo(Battle& battle, int slot) {
    BattleSide& side = battle.side(Side::theirs);
    // This delay stands when the chosen card is already on the field or the battle is busy.
    Millis reopen = gateAfterNothing;
    if (slot != side.current) {
        const auto& team = side.fighters;
        const bool allCooling =
            std::none_of(team.begin(), team.end(), [](const Fighter& f) { return f.living() && !f.cooling; });
        const bool free = !battle.fighter(Side::theirs, slot).cooling;
        // The chosen card is cooling while another living card is free: nobody switches, and the
        // gate reopens without delay for the next event.
        if (!allCooling && !free) {
            reopen = 0ms;
        } else if (battle.bothReady() && !battle.skillRunning() && !battle.cutInRunning()) {
            // When every living card is cooling, the chosen one is released first so that it can
            // enter.
            if (allCooling) battle.endCooldown(Side::theirs, slot);
            reopen = gateAfterSwitch;
            battle.opponentSwitches(slot);
        }
    }
    battle.after(reopen, [this] { gate_ = true; });
}

void AutoPlayer::tryCast(Battle& battle, int slot) {
    const BattleSide& side = battle.side(Side::theirs);
    const Fighter& f = side.fighter();
    if (slot != side.current || !battle.bothReady() || battle.skillRunning() || battle.cutInRunning()) return;
    // The skill must be present before its cost is read. A cost equal to the side's sp is enough:
    // cost 30 casts with 30 left.
    if (!f.skill || !f.skillReady || f.silent > 0 || !f.living() || f.skill->cost > side.sp) return;
    battle.opponentCasts();
}

}  // namespace fivefold
