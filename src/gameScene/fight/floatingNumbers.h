#pragma once

#include <string>

#include "engine/core/random.h"
#include "engine/display/group.h"
#include "engine/stage/stage.h"
#include "gameFunction/fight/battleEvent.h"
#include "gameScene/fight/battleEffects.h"
#include "gameScene/fight/fightSounds.h"

namespace fivefold {

/// How a landed amount looks: the kind picture, the spark, the text's offset, its sound and the pop.
struct NumberLook {
    std::string kindPicture;  ///< Under "fightScene/".
    bool spark = true;
    bool criticalSpark = false;
    Point offset;
    std::string sound;  ///< Empty for none.
    double pop = 1.8;
    Color color;
};

/// The look of an amount by how it landed; an amount of 0 or less is a miss whatever the blow.
NumberLook lookOf(Blow blow, double amount);
/// "MISS!!" for 0 or less, else the amount rounded up.
std::string numberText(double amount);

/// The numbers that pop and drift up over a struck or healed fighter, about 1100 ms each, then go.
class FloatingNumbers {
public:
    FloatingNumbers(Stage& stage, Scope& scope, BattleEffects& effects, FightSounds& sounds, Random& cosmetic)
        : stage_(stage), scope_(scope), effects_(effects), sounds_(sounds), cosmetic_(cosmetic) {}

    /// Holds the kind pictures in `layer`, hidden, so that no number loads a picture during the fight.
    void preload(Group& layer);
    /// Shows `amount` over the fighter of `side` standing at `at`, in `layer`. After the battle's end it drifts
    /// without its pop.
    void show(Group& layer, Side side, Point at, double amount, Blow blow, bool battleFinished);

private:
    Stage& stage_;
    Scope& scope_;
    BattleEffects& effects_;
    FightSounds& sounds_;
    Random& cosmetic_;
};

}  // namespace fivefold
