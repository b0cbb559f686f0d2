/*
 * Sets up the two sides and runs the battle's clock, from the opening through the fight to leaving
 * it. Time moves only through `advance`; the steps are scheduler timers, kept in one list so that
 * pause, freeze, warning and suspend can stop and restart them. Fight steps and story steps live
 * in separate scopes, because the story's may still run after the fight has ended. `start` leads
 * to the opening, then to the first card and to `fightBegins`, which starts the attack chains and
 * the two tickers. What happens is gathered as events until `takeEvents` fetches it.
 */
#include "gameFunction/fight/battle.h"

#include <algorithm>
#include <cmath>

#include "gameFunction/player/levels.h"
#include "gameFunction/tools/numbers.h"

namespace fivefold {

namespace {

constexpr Millis openingDelay = 500ms;    ///< From the story's end to the opening.
constexpr Millis openingLength = 1950ms;  ///< The opening, until the first card walks in.
constexpr Millis fightDelay = 1050ms;     ///< From the first card's entrance to the fight.
constexpr Millis firstBlows = 800ms;

}  // namespace

// Goes forward only and does not look at HP: with three fighters, a fall in slot 0 answers 1 and a
// fall in slot 2 answers nothing.
std::optional<int> OpponentController::nextFighter(Battle& battle, int fallen) {
    const int next = fallen + 1;
    if (next < static_cast<int>(battle.side(Side::theirs).fighters.size())) return next;
    return std::nullopt;
}

double propertyFactor(int attacker, int target, const GameSet& gameSet) {
    return fightingPropertyCalculus(attacker, target, 1, gameSet);
}

double missThreshold(double hitCorrect, double avoid) {
    // Besides answering a certain miss, this keeps 0 / 0 out of the formula when the avoid is 0 as
    // well. With a correction of 1 and an avoid of 4 the formula gives (1 - 1 / 2) * 100 = 50.
    if (hitCorrect <= 0) return 100;
    return (1 - hitCorrect / (hitCorrect + std::pow(avoid / 4, 0.8))) * 100;
}

double roundUp(double value) {
    // The dust has to go first, since ceil would lift a figure a hair above 3 to 4.
    return std::ceil(withoutDust(value));
}

Battle::Battle(BattleRules rules, std::vector<Fighter> mine, std::vector<Fighter> theirs, Random& random,
               std::unique_ptr<OpponentController> opponent)
    : rules_(rules), random_(random), opponent_(std::move(opponent)) {
    // The default controller stands in for none, so the calls on `opponent_` need no null test.
    if (!opponent_) opponent_ = std::make_unique<OpponentController>();
    mine_.fighters = std::move(mine);
    theirs_.fighters = std::move(theirs);
    theirs_.gauge = rules_.opponentGaugeStart;
    mine_.gauge = rules_.gameSet.bcBase / 2.0;
    mine_.sp = theirs_.sp = rules_.gameSet.spBase;
    for (BattleSide* s : {&mine_, &theirs_}) {
        if (s->fighters.empty()) s->fighters.push_back(emptySlot());  // A side with nobody loses at the first blow.
        const auto first = std::find_if(s->fighters.begin(), s->fighters.end(), [](auto& f) { return f.filled(); });
        // Slot 0 is a valid fallback because the line above has made sure of at least one slot.
        s->current = first == s->fighters.end() ? 0 : static_cast<int>(first - s->fighters.begin());
        for (Fighter& f : s->fighters) {
            f.skillReady = f.skill && f.skill->comboLevel == 1;
            if (f.skill) f.baseCost = f.skill->cost;
            recomputeStats(f, 0);  // The gauges add nothing until one of them first changes.
        }
    }
}

Battle::~Battle() = default;

std::vector<TimedEvent> Battle::takeEvents() {
    return std::exchange(events_, {});
}

BattleResult Battle::result() const {
    BattleResult result{won_, bySkill_, noLosses_, playSeconds_, mine_.gauge};
    // HP is looked at again because a card may have dropped to 0 since the last status tick; empty
    // slots do not count as losses.
    for (const Fighter& f : mine_.fighters) result.noLosses = result.noLosses && (!f.filled() || f.hp > 0);
    return result;
}

void Battle::advance(Millis step) {
    scheduler_.advance(step);
}

Timer Battle::keep(Timer timer, std::uint8_t heldBy) {
    if (held_.size() >= pruneAt_) {
        // Pruned when the list has doubled, so that keeping a step stays cheap however many are pending.
        std::erase_if(held_, [](const Held& h) { return !h.timer.pending(); });
        // With 50 timers still pending the next pruning comes at 100; with 10 it comes at 64, the
        // lower bound.
        pruneAt_ = std::max<std::size_t>(64, 2 * held_.size());
    }
    // Steps made under a hold run; only those that exist when a hold begins are held.
    held_.push_back({timer, heldBy, 0});
    return timer;
}

void Battle::after(Millis delay, Action action) {
    if (finished_) return;
    // `suspendHold` is not among these holds: a suspend stops fight steps through the pause it
    // makes, which outlasts `wake`.
    keep(scheduler_.after(fightScope_, delay, std::move(action)), battleHolds);
}

void Battle::storyStep(Millis delay, Action action) {
    if (left_) return;
    keep(scheduler_.after(endScope_, delay, std::move(action)), pauseHold | suspendHold);
}

// Each timer carries its own set of holds and stops at the first, restarting when the last is
// released. Frozen and then paused it holds 2 | 1 = 3; releasing the pause leaves 2, and it stays
// stopped.
void Battle::hold(std::uint8_t bit) {
    holds_ |= bit;
    for (Held& h : held_) {
        if (!(h.heldBy & bit) || (h.holds & bit) || !h.timer.pending()) continue;
        if (h.holds == 0) h.timer.pause();
        h.holds |= bit;
    }
}

void Battle::release(std::uint8_t bit) {
    holds_ &= static_cast<std::uint8_t>(~bit);
    for (Held& h : held_) {
        // Timers made during the hold do not carry its bit and were never stopped by it, so they
        // are passed over.
        if (!(h.holds & bit)) continue;
        h.holds &= static_cast<std::uint8_t>(~bit);
        if (h.holds == 0) h.timer.resume();
    }
}

void Battle::resumed(bool restartChains) {
    // Nothing restarts while another hold remains, as when a pause ends in the middle of a freeze.
    if (holds_ != 0 || finished_) return;
    if (restartChains && rules_.restartAttacksOnResume && bothReady() && !skillRun_) startChains(300ms);
    // Shown cooldowns count on from their number with a fresh second.
    for (int slot = 0; slot < static_cast<int>(mine_.fighters.size()); ++slot) {
        const Fighter& f = mine_.fighters[static_cast<std::size_t>(slot)];
        if (f.filled() && f.cooling && f.cooldownShown) startCooldown(Side::mine, slot);
    }
}

void Battle::start(bool tutorialPictures) {
    if (started_ || left_) return;
    started_ = true;
    waitingTutorial_ = tutorialPictures;
    // Without tutorial pictures the delays up to the fight add up to 500 + 1950 + 1050 = 3500 ms,
    // not counting time on hold.
    after(openingDelay, [this] {
        emit(Opened{});
        after(openingLength, [this] { openingDone(); });
    });
}

void Battle::openingDone() {
    openingOver_ = true;
    enter(Side::mine, mine_.current);
    if (!waitingTutorial_) after(fightDelay, [this] { fightBegins(); });
}

void Battle::tutorialDone() {
    if (!waitingTutorial_) return;
    waitingTutorial_ = false;
    after(fightDelay, [this] { fightBegins(); });
}

void Battle::fightBegins() {
    // When the tutorial ends before the opening does, both `tutorialDone` and `openingDone`
    // schedule this; only the first may act.
    if (begun_) return;
    begun_ = true;
    enter(Side::theirs, theirs_.current);
    touchAble_ = false;
    startChains(firstBlows);
    // The tickers are made only after this delay, so no SP is refilled and no play time counted
    // before it.
    after(firstBlows, [this] {
        keep(scheduler_.every(fightScope_, rules_.statusTick, [this] { statusTick(); }), battleHolds);
        keep(scheduler_.every(fightScope_, 1s, [this] { secondTick(); }), battleHolds);
    });
    inFight_ = true;
    for (Side s : {Side::mine, Side::theirs}) {
        for (int slot = 0; slot < static_cast<int>(side(s).fighters.size()); ++slot) {
            // Bench cards fire their start passives too, each against the card the other side has
            // in front.
            if (fighter(s, slot).filled()) passives(Trigger::battleStart, s, slot, side(other(s)).current);
        }
    }
    opponent_->fightBegan(*this);
}

void Battle::statusTick() {
    if (finished_) return;
    if (mine_.fighter().filled()) ++mine_.fighter().showTicks;
    for (Fighter& f : mine_.fighters) {
        // The `fallen` flag makes this happen once for a card, also for one brought down by
        // poison. `noLosses_` then stays false even if the card is healed later.
        if (f.filled() && f.hp <= 0 && !f.fallen) {
            f.fallen = true;
            f.selectable = false;
            noLosses_ = false;
        }
    }
}

void Battle::secondTick() {
    if (finished_) return;
    opponent_->everySecond(*this);
    // Tested again because the opponent's action just above may have ended the fight.
    if (finished_) return;
    ++playSeconds_;
    const double refill = rules_.gameSet.spReduce, full = rules_.gameSet.spBase;
    // The refill stops at the full pool: with 5000 as full, 4950 left and a refill of 100, only 50
    // are added.
    changeSp(Side::mine, std::min(refill, full - mine_.sp));
    if (rules_.opponentPaysSp) changeSp(Side::theirs, std::min(refill, full - theirs_.sp));
    for (int slot = 0; slot < static_cast<int>(mine_.fighters.size()); ++slot) {
        Fighter& f = mine_.fighters[static_cast<std::size_t>(slot)];
        if (!f.filled() || !f.poisoned) continue;
        // A fixed part and a share of the maximum add up: 20 and 0.05 of 1000 HP take 70.
        const double loss = f.poisonDamage + f.maxHp * f.poisonShare;
        f.hp -= loss;  // Poison does not fell; the status tick marks the card and the next blow handles it.
        // Poisoned bench cards lose HP as well, but only the current one's loss is shown.
        if (slot == mine_.current) emit(Landed{Side::mine, slot, loss, Blow::poison});
    }
    showHp(Side::mine);
}

// The battle can be paused from the story before it on: the story's steps wait with it.
void Battle::pause() {
    if (finished_ || paused_) return;
    paused_ = true;
    touchAble_ = false;
    hold(pauseHold);
    emit(Paused{true});
}

void Battle::resume() {
    if (!paused_ || finished_) return;
    paused_ = false;
    touchAble_ = true;
    // The hold must go before `resumed`, which does nothing while any is left.
    release(pauseHold);
    resumed(true);
    emit(Paused{false});
}

void Battle::suspend() {
    if (left_) return;
    pause();
    // Story steps carry this bit beside the pause's, so they need both `wake` and `resume` to go
    // on. After the fight `pause` returns at once and this hold stops them alone.
    hold(suspendHold);
}

void Battle::wake() {
    if (holds_ & suspendHold) release(suspendHold);
}

bool Battle::leave() {
    if (left_) return false;
    // With both flags up, `after` and `storyStep` refuse new steps, so nothing can follow those
    // cancelled here.
    left_ = true;
    finished_ = true;
    fightScope_.cancel();
    endScope_.cancel();
    return true;
}

}  // namespace fivefold
