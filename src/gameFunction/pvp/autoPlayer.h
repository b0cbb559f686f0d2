#pragma once

#include <optional>
#include <vector>

#include "gameFunction/fight/battle.h"

namespace fivefold {

/// Plays an uploaded team: switches by cooldown, property or combo level behind a gate, tries its field card's
/// skill after entrances and as its HP falls, and restarts stalled attacks.
class AutoPlayer final : public OpponentController {
public:
    void fightBegan(Battle& battle) override;
    void everySecond(Battle& battle) override;
    void hpShown(Battle& battle) override;
    void gaugeChanged(Battle& battle) override;
    void entered(Battle& battle, Side side) override;
    std::optional<int> nextFighter(Battle& battle, int fallen) override;

    bool gateOpen() const { return gate_; }

private:
    enum class Finder { cooldown, property, combo };
    void considerSwitch(Battle& battle, std::optional<Finder> mode);
    std::optional<int> find(Battle& battle, Finder finder);
    void switchTo(Battle& battle, int slot);
    void tryCast(Battle& battle, int slot);
    void stallGuard(Battle& battle);

    bool gate_ = false;
    int standCheck_ = 0, attackCheck_ = 0;
};

}  // namespace fivefold
