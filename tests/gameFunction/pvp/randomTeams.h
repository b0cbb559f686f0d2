/*
 * Builds a random but repeatable rival team from the catalogue's tables. All choices come from the
 * generator passed in, in a fixed order, so one seed gives the same team each time; adding or
 * moving a draw changes everything drawn after it.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/random.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/protocol/pvpTeam.h"

namespace fivefold::test {

/// A team as another player might upload it: shipped cards at any level, some with a possession, some
/// positions empty.
inline PvpTeam randomTeam(const Catalogue& catalogue, Random& random) {
    const auto& cards = catalogue.tables().characters[2];
    const auto& possessions = catalogue.tables().csp[2];
    PvpTeam team;
    team.id = "P" + std::to_string(random.between(1, 1'000'000));
    team.name = "rival";
    for (std::size_t slot = 0; slot < PvpTeam::slots; ++slot) {
        // Later positions stay empty one time in four; the first is exempt from this draw.
        if (slot > 0 && random.between(1, 4) == 1) continue;
        // The range includes both ends, hence the size less one, and the table must not be empty.
        const auto& [key, card] = *std::next(cards.begin(), random.between(0, static_cast<int>(cards.size()) - 1));
        // Drawing the placeholder c0 leaves the position empty as well, even the first.
        if (key == "c0") continue;
        PvpCard uploaded;
        uploaded.id = key;
        // Held to at least 1, so that no uploaded card has a base vitality of zero or less.
        uploaded.bVitality = std::max(1, card.bVitality);
        uploaded.bPower = card.bPower;
        uploaded.bAgility = card.bAgility;
        uploaded.maxLv = 50;
        uploaded.lv = random.between(1, 50);
        uploaded.hpPlus = random.between(0, 500);
        uploaded.atkPlus = random.between(0, 100);
        if (random.between(1, 2) == 1) {
            uploaded.csp =
                std::next(possessions.begin(), random.between(0, static_cast<int>(possessions.size()) - 1))->first;
        }
        team.team[slot] = uploaded;
    }
    return team;
}

}  // namespace fivefold::test
