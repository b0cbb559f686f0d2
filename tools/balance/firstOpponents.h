#pragma once

#include <string>

#include "balance/campaign.h"
#include "server/content.h"

namespace fivefold::balance {

/// The weakest raid boss the server offers: its weakest card (by base stats) at its lowest level.
struct WeakestBoss {
    std::string card;
    int level = 0;
};
WeakestBoss weakestBoss(const server::Content& content);

/// How often a team fresh from the tutorial beat the weakest boss and the weakest rival of the server's list.
struct FirstFights {
    WeakestBoss boss;
    std::string rival;  ///< The rival's first card and level, "c3 lv 1".
    int fights = 0;     ///< Of each.
    int bossWins = 0;
    int rivalWins = 0;
};

/// Plays `fights` seeds: each a new account through the tutorial, then one raid and one PvP match.
FirstFights fightFirstOpponents(const server::Content& content, const Catalogue& catalogue, const GameSet& gameSet,
                                int fights);

}  // namespace fivefold::balance
