#pragma once

#include <string>

#include "gameDataSet/catalogue.h"
#include "gameFunction/player/player.h"
#include "gameFunction/pvp/pvpResults.h"
#include "gameScene/fight/fightScene.h"

namespace fivefold {

/// The picture of a score-band prize: an item's, a possession's icon or a card's figure (set 30 higher).
struct PrizePicture {
    std::string file;
    double lift = 0;
};
PrizePicture prizePicture(std::string_view item, const Catalogue& catalogue, Language language);

/// What the stage's end page reveals after a won duel: the grade, the reward rows, the MVP and the play time, and
/// the duel's panel with the prize (or its absence), the counts and the score before and after the gain.
DuelSetup::Win pvpWinPage(const PvpRewards& rewards, const PvpRecord& record, const PvpPrize& prize,
                          const Catalogue& catalogue, Language language);

}  // namespace fivefold
