#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "gameFunction/fight/battleEvent.h"
#include "gameFunction/fight/battleRules.h"
#include "gameFunction/fight/bcTrend.h"
#include "gameFunction/fight/fighter.h"

namespace fivefold {

class Battle;

/// Plays the other side: the stage's enemy triggers, nobody (the raid) or the automatic player (PvP). The core asks
/// it at these moments and for its next fighter; it acts through the battle's own operations.
class OpponentController {
public:
    virtual ~OpponentController() = default;
    virtual void fightBegan(Battle&) {}
    virtual void everySecond(Battle&) {}
    virtual void hpShown(Battle&) {}       ///< Its current fighter's HP display was redrawn.
    virtual void gaugeChanged(Battle&) {}  ///< Its BC gauge changed, before the test for an empty gauge.
    virtual void swung(Battle&, double rolled) { (void)rolled; }  ///< Its current fighter's swing passed the gate.
    virtual void entered(Battle&, Side) {}                        ///< A fighter of that side walked in.
    /// The fighter that follows the fallen one, or nothing when the side has none left.
    virtual std::optional<int> nextFighter(Battle&, int fallen);
};

/// One side of the battle: its fighters, its gauges and its attack loop.
struct BattleSide {
    std::vector<Fighter> fighters;
    int current = 0;
    /// The slot standing on the field, whose HP bar shows: `current` once it has walked in. After a fall `current`
    /// names the replacement at once, while the fallen one still lies on the field.
    int onField = 0;
    double gauge = 50000;  ///< BC, 0 to 100000.
    /// Added to attack, avoid and crit factors, -0.75 to +0.75; with `trend`, reckoned at each gauge change and
    /// none before the first, also for a gauge that starts away from half.
    double bcModifier = 0;
    BcTrend trend;
    double sp = 5000;
    double spReduce = 0;       ///< The lasting share of the SP cost cut, a fraction.
    double oneShotReduce = 0;  ///< The share of a one-shot cut, until the next change of the pool.
    double misses = 0;         ///< The miss accumulator.
    int chain = 0;             ///< The number of the newest attack chain.
    bool ready = false;        ///< The current fighter has finished walking in.
    bool skillRunning = false;

    Fighter& fighter() { return fighters[static_cast<std::size_t>(current)]; }
    const Fighter& fighter() const { return fighters[static_cast<std::size_t>(current)]; }
};

/// What the results read once the fight has ended.
struct BattleResult {
    bool won = false;
    bool bySkill = false;  ///< The last blow was a skill's.
    bool noLosses = true;  ///< No card of the player's team fell, by HP.
    int playSeconds = 0;
    double gauge = 0;  ///< The player's BC at the end.
};

/// The one battle core of the stage, the raid and PvP. Time and card taps go in; state and events come out. Slots
/// count from 0. Randomness comes from the given source; nothing here draws, reads a file or waits on a sprite.
class Battle {
public:
    Battle(BattleRules rules, std::vector<Fighter> mine, std::vector<Fighter> theirs, Random& random,
           std::unique_ptr<OpponentController> opponent);
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;
    ~Battle();

    /// The story gives way to the battle: the opening begins 500 ms later. Only the first call acts.
    void start(bool tutorialPictures = false);
    /// The tutorial's pictures have been tapped through: the fight begins 1050 ms later.
    void tutorialDone();
    void tap(int slot);
    void pause();
    void resume();
    /// The application leaves and comes back: the battle pauses and stays paused until resumed. Once the fight has
    /// ended only the story's steps are held, until it comes back.
    void suspend();
    void wake();
    /// The battle is left for the menu. Answers whether this call left it.
    bool leave();
    void advance(Millis step);

    std::vector<TimedEvent> takeEvents();

    const BattleRules& rules() const { return rules_; }
    BattleSide& side(Side side) { return side == Side::mine ? mine_ : theirs_; }
    const BattleSide& side(Side side) const { return side == Side::mine ? mine_ : theirs_; }
    Fighter& fighter(Side s, int slot) { return side(s).fighters[static_cast<std::size_t>(slot)]; }
    Millis now() const { return scheduler_.now(); }
    Random& random() { return random_; }

    bool started() const { return started_; }
    bool inFight() const { return inFight_; }
    /// The opening has played and the player's first card walks in; the opponent's follows as the fight begins.
    bool openingOver() const { return openingOver_; }
    bool finished() const { return finished_; }
    bool paused() const { return paused_; }
    bool skillRunning() const { return skillRun_; }
    bool cutInRunning() const { return cutIn_; }
    bool touchable() const { return touchAble_; }
    bool bothReady() const { return mine_.ready && theirs_.ready; }
    bool warningOn() const { return warningOn_; }
    int combo() const { return combo_; }
    int comboSeconds() const { return comboSeconds_; }
    double comboBonus() const { return comboBonus_; }
    BattleResult result() const;

    /// Whether a tap on the slot would act now, and whether it would cast.
    bool canTap(int slot) const;

    /// A battle step: held by pause, freeze and warning; cancelled at the end; not made after it.
    void after(Millis delay, Action action);
    /// A step of the story told before the fight and after a win: held by the pause and the suspend as the battle's
    /// steps are, made before the fight and after its end, never once the battle is left.
    void storyStep(Millis delay, Action action);
    /// The opponent's current fighter casts its skill (paying, when the rules say so).
    void opponentCasts();
    /// The opponent's chosen switch to `slot`.
    void opponentSwitches(int slot);
    /// Starts a side's attack chain; its first swing `delay` later (or a period after that).
    void startChain(Side side, Millis delay);
    void startChains(Millis delay);
    /// Moves a side's combo chain on after a cast of `level` by `slot`.
    void moveComboChain(Side side, int level, int slot);
    void endCooldown(Side side, int slot);

private:
    enum Hold : std::uint8_t { pauseHold = 1, freezeHold = 2, warningHold = 4, suspendHold = 8 };
    static constexpr std::uint8_t battleHolds = pauseHold | freezeHold | warningHold;
    struct Held {
        Timer timer;
        std::uint8_t heldBy;
        std::uint8_t holds;
    };
    struct Key {
        int m, e;
        bool operator==(const Key&) const = default;
    };

    // Time and holds (battle.cpp).
    Timer keep(Timer timer, std::uint8_t heldBy);
    void hold(std::uint8_t hold);
    void release(std::uint8_t hold);
    void resumed(bool restartChains);
    void openingDone();
    void fightBegins();
    void statusTick();
    void secondTick();
    void emit(BattleEvent event) {
        if (auto* landed = std::get_if<Landed>(&event)) {
            landed->afterEnd = finished_;
            if (landed->blow == Blow::heal && landed->amount > 0 && skillRun_) standBoth();
        }
        events_.push_back({now(), event});
    }

    /// A heal shown while a skill runs brings both fighters on the field back to their standing pose.
    void standBoth();

    // Blows (battleBlows.cpp).
    Key pair() const { return {mine_.current, theirs_.current}; }
    Fighter& attacker(Side side, Key key);
    void chainStep(Side side, int number, Key key);
    void swing(Side side, int number, Key key);
    struct Roll {
        double damage;
        bool critical;
    };
    Roll roll(Side side, Key key);
    void attackAction(Side side, Key key, Millis period, bool skill, double amount, bool heal, bool critical);
    void land(Side side, Key key, bool skill, double amount, bool heal, bool critical);
    /// Heals a living fighter; only a skill's heal blow counts towards the MVP score (`scored`).
    void heal(Side side, int slot, double amount, bool scored = false);
    void showHp(Side side);
    void changeGauge(Side side, double change);
    void changeSp(Side side, double change);
    void recomputeAll();
    void markFallen(Side side, int slot);
    void afterFall(Side side, int slot, bool bySkill);
    void fall(Side side, int slot, bool bySkill);
    void end(bool lost, bool bySkill);

    // Switching (battleSwitch.cpp).
    void enter(Side side, int slot);
    void switchTo(int slot, bool standby);
    void startCooldown(Side side, int slot);
    std::optional<int> nextOf(Side side, int fallen);
    void autoChange(Side side, int fallen, int chosen);
    void warning();
    void resetTouch();

    // Skills and passives (battleSkills.cpp).
    bool castable(const Fighter& fighter) const;
    void castMine();
    void comboStep();
    void comboTick();
    void cutIn(Side side, Key key);
    void skillTakesEffect(Side side, Key key);
    void freezeEnds(unsigned generation);
    void special(Side side, Key key, const Skill& skill);
    void byFields(Side side, Key key, const Skill& skill);
    /// The extra hits of a skill of target 3 on the bench of the side struck.
    void hitBench(Side struck, Key key, double amount);
    struct Totals {
        double damage = 0, heal = 0;
    };
    Totals skillEffect(Side side, Key key, const Skill& skill);
    void raise(Side side, int slot, bool skillKind, double atk, double avoid);
    void raiseStats(Side side, int slot, double pow, double vit, double agi);
    /// A raise, stat raise or cost cut, and with a keep time its take-back `keepFor` seconds later.
    void timedRaise(Side side, int slot, bool skillKind, const Effect& effect, double keepFor);
    void timedStats(Side side, int slot, const Effect& effect, double keepFor);
    void timedCut(Side side, int slot, const Effect& effect, double keepFor);
    void keepTimer(Side side, int slot, double seconds, const Effect& taken, bool skillKind);
    void stunTimer(Side stunned, double seconds);
    void poison(int target, int slot, double seconds, double amount, bool share);
    void recomputeCosts(Side side);
    void statusFor(Side side, double seconds, int Fighter::*status);
    bool passives(Trigger trigger, Side side, int slot, int opponentSlot);
    /// What a firing reads of its card and the opponent, once, before any of its effects.
    struct Readings {
        double ownAttack, ownMax, foeAttack, foeMax;
    };
    Totals passiveEffect(Trigger trigger, Side side, int slot, int opponentSlot, const Effect& effect,
                         const Readings& read);
    void damageRepeat(Side side, int slot, int opponentSlot, double share, double seconds, bool forever);
    /// Runs `dose` once a second, `doses` times (-1: to the end), as one battle step.
    void repeat(int doses, Action dose);
    void healRepeat(Side side, int slot, double share, double seconds, bool forever, bool byOpponentAttack);

    BattleRules rules_;
    BattleSide mine_, theirs_;
    Random& random_;
    std::unique_ptr<OpponentController> opponent_;
    Scheduler scheduler_;
    Scope fightScope_, endScope_;
    std::vector<Held> held_;
    std::size_t pruneAt_ = 64;
    std::uint8_t holds_ = 0;
    std::vector<TimedEvent> events_;

    bool started_ = false, begun_ = false, waitingTutorial_ = false, inFight_ = false, openingOver_ = false;
    bool finished_ = false, left_ = false, won_ = false, bySkill_ = false, noLosses_ = true;
    bool paused_ = false, touchAble_ = false, attackAble_ = true;
    bool skillRun_ = false, cutIn_ = false, warningOn_ = false;
    unsigned freezeGeneration_ = 0;
    int combo_ = 0, comboSeconds_ = 0;
    double comboBonus_ = 0;
    Timer comboTimer_;
    int playSeconds_ = 0;
};

/// The property multiplier of an attacker's property against a target's (1 beats 0, 2 beats 1, 0 beats 2), from the
/// tuning table.
double propertyFactor(int attacker, int target, const GameSet& gameSet);
/// The miss threshold in percent of a hit correction against an avoid.
double missThreshold(double hitCorrect, double avoid);
/// The slot after `fallen` (wrapping) of the first living fighter not cooling, or of the first living one when
/// all are cooling; nothing when none lives.
std::optional<int> nextLiving(const std::vector<Fighter>& team, int fallen);
/// Rounds up, forgiving floating-point dust: the one rounding of every figure.
double roundUp(double value);

}  // namespace fivefold
