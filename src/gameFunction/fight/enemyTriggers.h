#pragma once

#include "gameFunction/fight/battle.h"

namespace fivefold {

/// The stage's enemies: each casts its skill when its trigger holds, and they come on one after the other.
class EnemyTriggers final : public OpponentController {
public:
    void hpShown(Battle& battle) override;
    void gaugeChanged(Battle& battle) override;
    void swung(Battle& battle, double rolled) override;

private:
    void check(Battle& battle, int kind);
};

}  // namespace fivefold
