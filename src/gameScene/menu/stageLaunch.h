#pragma once

#include <functional>
#include <optional>
#include <string>

namespace fivefold {

/// Why a battle did not start; nothing was spent.
enum class LaunchRefusal { stamina, cardBoxFull, possessionBoxFull, itemBoxFull };

/// A stage battle to start, with the team chosen for it.
struct LaunchRequest {
    std::string map;
    std::string stage;
    int team = 1;
};

/// Starts the battle (it checks, spends the stamina once and changes the scene), or says why it did not.
using StageLauncher = std::function<std::optional<LaunchRefusal>(const LaunchRequest&)>;

}  // namespace fivefold
