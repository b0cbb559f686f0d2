#pragma once

#include <functional>

#include "engine/display/group.h"
#include "engine/stage/stage.h"
#include "gameScene/fight/fightSounds.h"

namespace fivefold {

/// The fail page: the stamp falls on a darkened field in ten steps 200 ms apart, then a tap leaves, once. When the
/// player's BC gauge ended the fight, a line under the stamp says so.
class FailPage {
public:
    FailPage(Stage& stage, Scope& scope, FightSounds& sounds, std::function<void()> leave)
        : stage_(stage), scope_(scope), sounds_(sounds), leave_(std::move(leave)) {}

    void build(Group& layer);
    void play(bool gaugeOut);
    bool waiting() const { return waiting_; }

private:
    void step(int number);

    Stage& stage_;
    Scope& scope_;
    FightSounds& sounds_;
    std::function<void()> leave_;
    Handle<Group> page_;
    Handle<Picture> bg_, c1_, c2_, c3_, c4_, c5_, gauge_;
    bool gaugeOut_ = false;
    bool waiting_ = false;
};

}  // namespace fivefold
