#pragma once

#include <functional>
#include <string>

#include "engine/core/clock.h"
#include "gameFunction/player/gameSet.h"

namespace fivefold {

/// What a stage launch needs beyond the record: the time, the tuning, and the start of the battle itself (its
/// fighters, the saved record and the scene change), called once the launch rules have spent the stamina.
struct StageLaunch {
    const Clock& clock;
    const GameSet& gameSet;
    std::function<void(const std::string& stageId)> startBattle;
};

}  // namespace fivefold
