#pragma once

#include <variant>

#include "engine/core/clock.h"

namespace fivefold {

enum class Side { mine, theirs };

constexpr Side other(Side side) {
    return side == Side::mine ? Side::theirs : Side::mine;
}

/// How an amount landed; the views pick the font and sound by it.
enum class Blow { normal, critical, skill, heal, miss, poison, passive };

/// Values the battle emits; one set of views plays them and never calls back. Slots count from 0.
struct Opened {};  ///< The opening starts (its 1950 ms of animation).
struct Entered {
    Side side;
    int slot;
};  ///< A fighter walks in and becomes current.
struct Swung {
    Side side;
    int slot;
    Millis period;
};
struct Landed {
    Side side;
    int slot;
    double amount;
    Blow blow;
    bool afterEnd = false;  ///< Made once the fight had ended; the blow that ends it is made before.
};                          ///< On the fighter of `side`, `slot`.
struct CutIn {
    Side side;
    int slot;
};  ///< 1000 ms of cut-in begin.
struct SkillShown {
    Side side;
    int slot;
    int effect;
};  ///< The freeze and its effect begin.
struct SkillOver {};
/// A damaging entrance passive: its owner's skill effect plays on the opponent, 2000 ms.
struct PassiveShown {
    Side side;
    int slot;
    int effect;
};
struct Fell {
    Side side;
    int slot;
};
struct Warning {
    bool on;
};  ///< The boss warning.
struct Paused {
    bool on;
};
struct Ended {
    bool won;
    bool bySkill;
};
struct ClearOver {};  ///< The stage clear (6000 ms) or fail page has played: the end page.

using BattleEvent = std::variant<Opened, Entered, Swung, Landed, CutIn, SkillShown, SkillOver, PassiveShown, Fell,
                                 Warning, Paused, Ended, ClearOver>;

/// An event and the battle time at which it came out.
struct TimedEvent {
    Millis at;
    BattleEvent event;
};

}  // namespace fivefold
