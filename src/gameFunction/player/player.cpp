/*
 * Forms the "t1"-style keys that teams are stored under and looks up the team that `currentteam`
 * selects.
 */
#include "gameFunction/player/player.h"

#include <fmt/format.h>

namespace fivefold {

std::string teamKey(int number) {
    return fmt::format("t{}", number);
}

const Team* battleTeam(const Player& player) {
    const auto found = player.team.find(teamKey(player.currentteam));
    return found == player.team.end() ? nullptr : &found->second;
}

}  // namespace fivefold
