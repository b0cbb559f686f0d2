#pragma once

#include <string>

#include "engine/core/random.h"
#include "engine/display/group.h"
#include "engine/stage/stage.h"
#include "gameFunction/fight/battleEvent.h"
#include "gameScene/fight/battleEffects.h"
#include "gameScene/fight/fightSounds.h"
#include "gameScene/shared/bitmapText.h"

namespace fivefold {

/// How a landed amount looks: the kind picture, the spark, the text's offset, its sound and the pop.
struct NumberLook {
    std::string kindPicture;  ///< Under "fightScene/".
    bool spark = true;
    bool criticalSpark = false;
    Point offset;
    std::string sound;  ///< Empty for none.
    double pop = 1.8;
    std::string font;  ///< The bitmap font of the number.
};

/// The look of an amount by how it landed; an amount of 0 or less is a miss whatever the blow.
NumberLook lookOf(Blow blow, double amount);
/// "MISS!!" for 0 or less, else the amount rounded up.
std::string numberText(double amount);

/// When a number pops and drifts. A duel's numbers are quicker, its skill numbers over the opponent stand further
/// left, and a number made after its end shows nothing but its spark and sound.
struct NumberTiming {
    Millis popAt{150};
    Millis shrinkAt{250};
    Millis driftAt{300};
    Millis drift{800};
    double skillShiftOverOpponent = 0;
    bool goneAfterEnd = false;
};
inline constexpr NumberTiming duelNumberTiming{Millis(0), Millis(150), Millis(200), Millis(500), -20, true};

/// The numbers that pop and drift up over a struck or healed fighter, about 1100 ms each, then go.
class FloatingNumbers {
public:
    FloatingNumbers(Stage& stage, Scope& scope, BattleEffects& effects, FightSounds& sounds, const BitmapText& fonts,
                    Random& cosmetic)
        : stage_(stage), scope_(scope), effects_(effects), sounds_(sounds), fonts_(fonts), cosmetic_(cosmetic) {}

    void setTiming(const NumberTiming& timing) { timing_ = timing; }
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
    const BitmapText& fonts_;
    Random& cosmetic_;
    NumberTiming timing_;
};

}  // namespace fivefold
