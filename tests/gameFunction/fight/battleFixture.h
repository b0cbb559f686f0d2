#pragma once

#include <memory>
#include <vector>

#include "gameFunction/fight/battle.h"
#include "support/scriptedRandom.h"

namespace fivefold::test {

/// A fighter with flat stats that always hits and never crits against the scripted draws of 100.
inline Fighter flatFighter(const char* id, double hp, double damage, double speed = 1) {
    Fighter f;
    f.id = id;
    f.card = false;
    f.hp = f.maxHp = hp;
    f.oldDamage = f.damage = damage;
    f.speed = speed;
    f.hitCorrect = 1e6;
    return f;
}

/// A card of plain stats: level 1, the given base values.
inline Fighter cardOf(const char* id, double vitality = 2000, double power = 280, double agility = 150) {
    Fighter f = cardFighter({vitality, power, agility});
    f.id = id;
    f.hitCorrect = 1e6;
    f.cooldownSeconds = 25;
    return f;
}

inline Skill skillOf(const char* id, int comboLevel, double cost, Effect effect = {}, int hits = 1) {
    Skill skill;
    skill.id = id;
    skill.comboLevel = comboLevel;
    skill.cost = cost;
    skill.hits = hits;
    skill.effect = effect;
    return skill;
}

/// A battle and its event log, with the time at which each event came out.
struct Fight {
    Fight(BattleRules rules, std::vector<Fighter> mine, std::vector<Fighter> theirs,
          std::unique_ptr<OpponentController> opponent = nullptr, std::deque<int> draws = {}, int rest = 100)
        : random(std::move(draws), rest),
          battle(rules, std::move(mine), std::move(theirs), random, std::move(opponent)) {}

    /// Runs frames of `frame` until the battle time reaches `until`.
    void runTo(Millis until, Millis frame = Millis(1000.0 / 60)) {
        while (battle.now() < until - Millis(1e-6)) {
            battle.advance(std::min(frame, until - battle.now()));
            for (auto& [at, event] : battle.takeEvents()) log.push_back({at, event});
        }
    }

    template <class Event>
    std::vector<Millis> times() const {
        std::vector<Millis> result;
        for (const auto& [at, event] : log) {
            if (std::holds_alternative<Event>(event)) result.push_back(at);
        }
        return result;
    }

    template <class Event>
    std::vector<Event> all() const {
        std::vector<Event> result;
        for (const auto& [at, event] : log) {
            if (const auto* e = std::get_if<Event>(&event)) result.push_back(*e);
        }
        return result;
    }

    ScriptedRandom random;
    Battle battle;
    std::vector<std::pair<Millis, BattleEvent>> log;
};

/// Five slots: the given cards first, then empty ones.
inline std::vector<Fighter> team(std::vector<Fighter> cards) {
    while (cards.size() < 5) cards.push_back(emptySlot());
    return cards;
}

}  // namespace fivefold::test
