#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gameDataSet/catalogue.h"
#include "gameFunction/fight/fighter.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"
#include "gameFunction/protocol/pvpTeam.h"

namespace fivefold {

/// The card ids of the catalogue (never "c0"), for the team decoder: another player's card that this game
/// lacks is an empty position.
CardKnown catalogueCards(const Catalogue& catalogue);

/// Whether the team holds at least one card to fight with.
bool hasGoodCard(const PvpTeam& team);

/// An uploaded card as an owned card of this game: its base stats, level and plus values from the upload, the
/// rest (growth class, property, skills) from the catalogue.
OwnedCard uploadedCard(const PvpCard& card, const Catalogue& catalogue);

/// The opponent's five fighters in team order, built as the player's cards are; an empty position is an empty
/// slot.
std::vector<Fighter> setHisPvpTeam(const PvpTeam& team, const Catalogue& catalogue, const GameSet& gameSet);

/// The leader a ranking row shows: the card in the lowest filled position, its figures from the catalogue.
/// Nothing for a row with no card, which shows no picture.
struct RankingLeader {
    std::string id;
    int lv = 1, racetype = 0, property = 0;

    bool operator==(const RankingLeader&) const = default;
};
std::optional<RankingLeader> rankingLeader(const PvpTeam& row, const Catalogue& catalogue);

/// Ranking pages of 100 rows: 0 for an empty ranking.
int rankingPages(std::size_t rows);
/// The player's rank (from 1): the last row with the account id; 0 when none has it.
int ownRank(const std::vector<PvpTeam>& ranking, std::string_view accountId);

}  // namespace fivefold
