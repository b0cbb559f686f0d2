/*
 * Makes repeatable random battles and plays them with scripted taps. SampleMaker draws fighters,
 * skills, rules and tap times from one seeded stream, so a seed and the order of the calls fix the
 * whole sample. Build the battle first and then the taps, in the same order in each run that is to
 * be compared. play() then steps the battle to the tap times at a given frame rate and hands its
 * events to the caller.
 */
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "gameFunction/boss/raidRules.h"
#include "gameFunction/fight/battle.h"
#include "gameFunction/fight/enemyTriggers.h"
#include "gameFunction/pvp/autoPlayer.h"
#include "gameFunction/pvp/pvpRules.h"

namespace fivefold::test {

// Selects the rules, the opposing side and the controller that plays it.
enum class Mode { stage, raid, pvp };

/// Made-up records of the catalogue's kinds, drawn from a seed: every effect field comes up now and then.
class SampleMaker {
public:
    // All draws share this stream. Adding, removing or moving one changes every sample drawn after
    // it for the same seed.
    explicit SampleMaker(std::uint64_t seed) : random_(seed) {}

    Effect effect(bool skill) {
        Effect e;
        // The doubled 0 gives that target half of the draws. A passive that draws 3 falls back to
        // 0, without a second draw.
        e.target = pick({0, 0, 2, 3});
        if (!skill && e.target == 3) e.target = 0;
        e.damage = chance(50) ? between(100, 600) : 0;
        e.hpDamage = chance(15) ? between(1, 5) : 0;
        e.enemyAtkDamage = chance(10) ? between(50, 200) : 0;
        // Passives heal a little, often; skills much, once.
        e.heal = chance(15) ? between(2, skill ? 60 : 10) : 0;
        e.hpHeal = chance(15) ? between(1, skill ? 40 : 5) : 0;
        e.enemyAtkHeal = chance(10) ? between(5, skill ? 60 : 20) : 0;
        e.atkUp = chance(25) ? between(-40, 40) : 0;
        e.avoidUp = chance(20) ? between(-40, 40) : 0;
        e.bc = chance(15) ? between(-1000, 1500) : 0;
        e.bce = chance(15) ? between(-1500, 500) : 0;
        e.spReduce = chance(15) ? between(10, 60) : 0;
        e.powUp = chance(15) ? between(-10, 20) : 0;
        e.vitUp = chance(10) ? between(-10, 20) : 0;
        e.agiUp = chance(10) ? between(-10, 20) : 0;
        e.keepSeconds = pick({0, 0, 5, 10, 12, 25});
        // An atkUp of -40 without a keep time becomes 40, so a sample never carries a lasting
        // reduction of these five values.
        if (e.keepSeconds == 0) {
            // As in the catalogue, only timed raises are negative.
            for (double* raise : {&e.atkUp, &e.avoidUp, &e.powUp, &e.vitUp, &e.agiUp}) *raise = std::abs(*raise);
        }
        return e;
    }

    Skill skill(bool enemy) {
        Skill s;
        static const char* const specials[] = {"AS3", "AS4", "AS6", "AS19"};
        static const char* const enemySpecials[] = {"EAS1", "EAS2", "EAS3", "EAS4", "EAS6", "EAS8", "EAS11", "EAS42"};
        s.id = "HAS1";
        // The upper bounds 7 and 3 are the last indices of the two lists and must change with
        // their lengths.
        if (chance(20)) s.id = enemy ? enemySpecials[between(0, 7)] : specials[between(0, 3)];
        s.comboLevel = between(1, 3);
        s.cost = between(800, 3000);
        s.hits = between(1, 4);
        s.stunSeconds = chance(15) ? between(1, 3) : 0;
        s.effect = effect(true);
        return s;
    }

    // The braces fix the order: the trigger is drawn before the effect. Function arguments would
    // give no such promise, and the sample could differ between compilers.
    Passive passive() { return {static_cast<Trigger>(between(-1, 3)), effect(false)}; }

    Fighter card(int number) {
        Fighter f = cardFighter({double(between(1500, 2600)), double(between(200, 420)), double(between(100, 300))});
        f.id = "c" + std::to_string(number);
        f.property = between(0, 2);
        f.hitCorrect = between(150, 350);
        f.speed = between(90, 160) / 100.0;
        f.effect = between(1, 16);
        f.skill = skill(false);
        f.passive = passive();
        if (chance(50)) f.possession = passive();
        f.cooldownSeconds = pick({0, 10, 25, 30});
        return f;
    }

    Fighter enemy(int number, double scale) {
        Fighter f;
        f.id = "e" + std::to_string(number);
        f.card = false;
        f.property = between(0, 2);
        // The scale applies to hp and attack alone; at 4 a boss has 32000 to 120000 hp.
        f.hp = f.maxHp = between(8000, 30000) * scale;
        f.oldDamage = between(200, 600) * scale;
        f.oldAvoid = between(50, 400);
        f.oldCrit = between(0, 20) * 100;
        f.hitCorrect = between(150, 350);
        f.speed = between(80, 150) / 100.0;
        if (chance(70)) {
            f.skill = skill(true);
            // The second value is either 10 to 70 or, multiplied by 300, 3000 to 21000, so that
            // both small and large thresholds come up.
            f.trigger = {between(0, 4),          double(between(10, 70)) * (chance(50) ? 1 : 300),
                         double(between(4, 15)), 0,
                         between(1, 5),          true};
            f.effect = f.skill->effect.target;
        }
        return f;
    }

    std::vector<Fighter> team() {
        std::vector<Fighter> cards;
        // Slot 0 is always filled, so a team is never empty. The chance is written first and
        // therefore uses up a draw for slot 0 too.
        for (int slot = 0; slot < 5; ++slot) cards.push_back(chance(75) || slot == 0 ? card(slot + 1) : emptySlot());
        return cards;
    }

    std::unique_ptr<Battle> battle(Mode mode, Random& random) {
        std::vector<Fighter> theirs;
        BattleRules rules;
        std::unique_ptr<OpponentController> opponent;
        if (mode == Mode::stage) {
            rules = stageRules(between(1, 170));
            for (int i = 0, n = between(1, 5); i < n; ++i) theirs.push_back(enemy(i + 1, 1));
            opponent = std::make_unique<EnemyTriggers>();
        } else if (mode == Mode::raid) {
            rules = raidRules();
            Fighter boss = enemy(1, 4);
            // The boss loses the skill it may have drawn, but the draws for it have been made and
            // still count in the stream.
            boss.skill.reset();
            theirs.push_back(boss);
            opponent = raidOpponent();
        } else {
            rules = pvpRules();
            theirs = team();
            opponent = std::make_unique<AutoPlayer>();
        }
        // Of these arguments only team() draws from the maker, so the unspecified order of
        // evaluation cannot change the sample. The battle's own rolls come from the random passed
        // in.
        return std::make_unique<Battle>(rules, team(), std::move(theirs), random, std::move(opponent));
    }

    /// Battle times and slots of the player's taps.
    std::vector<std::pair<Millis, int>> taps(Millis until) {
        std::vector<std::pair<Millis, int>> result;
        // Times rise by 100 to 1500 ms, which gives play() the sorted list it needs. The first
        // taps can come before the fighting begins.
        for (Millis at = 3000ms; at < until; at += Millis(between(100, 1500))) result.push_back({at, between(0, 4)});
        return result;
    }

private:
    int between(int low, int high) { return random_.between(low, high); }
    // Rolls 1 to 100, so 0 never passes and 100 always does.
    bool chance(int percent) { return between(1, 100) <= percent; }
    // The list must not be empty. Repeating a value raises its share.
    int pick(std::initializer_list<int> values) { return *(values.begin() + between(0, int(values.size()) - 1)); }

    SeededRandom random_;
};

/// Plays a battle to its end (or the time limit) at a frame rate, with the taps of the list; a pause now and then.
inline void play(Battle& battle, const std::vector<std::pair<Millis, int>>& taps, double framesPerSecond, Millis limit,
                 std::vector<TimedEvent>* events = nullptr) {
    // Built from a double, the frame keeps its fraction: at 144 frames per second it is about 6.94
    // ms.
    const Millis frame(1000.0 / framesPerSecond);
    std::size_t next = 0;
    battle.start();
    // A battle that ends early is played on until half the limit, so that anything it still
    // produces after its end is collected.
    while (battle.now() < limit && !(battle.finished() && battle.now() > limit / 2)) {
        Millis until = battle.now() + frame;
        // A frame is cut short at the next tap. The tap then falls at the same battle time at
        // every frame rate instead of waiting for the end of the frame.
        if (next < taps.size() && taps[next].first < until) until = taps[next].first;
        battle.advance(until - battle.now());
        for (; next < taps.size() && taps[next].first <= battle.now(); ++next) {
            const int slot = taps[next].second;
            // Taps 0, 37, 74 and so on pause first and are then made on the paused battle; the tap
            // that follows each of them resumes it.
            if (next % 37 == 0) {
                battle.pause();
            } else if (battle.paused()) {
                battle.resume();
            }
            battle.tap(slot);
        }
        // Events are taken out in each step, even if the caller wants none.
        auto produced = battle.takeEvents();
        if (events) events->insert(events->end(), produced.begin(), produced.end());
        if (battle.finished() && battle.now() >= limit / 2) break;
    }
}

}  // namespace fivefold::test
