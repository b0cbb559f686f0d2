/*
 * Turns uploaded PvP teams into fighters and ranking rows. The catalogue decides which card ids
 * are known, then supplies the record under each uploaded card before the fighter is built. The
 * ranking helpers read the same team type, one team a row, and no state is kept between calls.
 */
#include "gameFunction/pvp/opponentTeam.h"

#include <algorithm>

#include "gameFunction/fight/stageSetup.h"
#include "gameFunction/pvp/cardFields.h"

namespace fivefold {

namespace {

constexpr std::size_t rowsPerPage = 100;

}  // namespace

CardKnown catalogueCards(const Catalogue& catalogue) {
    // The returned check holds the catalogue by reference, so the catalogue must outlive it.
    return [&catalogue](std::string_view id) {
        const auto record = catalogue.getCharAttr(id, Language::english);
        return record && record->id != "0";
    };
}

bool hasGoodCard(const PvpTeam& team) {
    return std::any_of(team.team.begin(), team.team.end(), [](const auto& slot) { return slot.has_value(); });
}

OwnedCard uploadedCard(const PvpCard& card, const Catalogue& catalogue) {
    OwnedCard owned;
    if (auto record = catalogue.getCharAttr(card.id, Language::english)) {
        // The catalogue record goes in first: copied after the upload, it would overwrite the
        // uploaded stats and level.
        static_cast<CardRecord&>(owned) = std::move(*record);
    }
    // The decoder holds the experience figures far below the limits of an int.
    copyCardFields(card, owned);
    return owned;
}

std::vector<Fighter> setHisPvpTeam(const PvpTeam& team, const Catalogue& catalogue, const GameSet& gameSet) {
    std::vector<Fighter> fighters;
    for (const auto& slot : team.team) {
        fighters.push_back(slot ? cardFighterOf(uploadedCard(*slot, catalogue), catalogue, gameSet) : emptySlot());
    }
    return fighters;
}

std::optional<RankingLeader> rankingLeader(const PvpTeam& row, const Catalogue& catalogue) {
    for (const auto& slot : row.team) {
        if (!slot) continue;
        const auto record = catalogue.getCharAttr(slot->id, Language::english);
        // The first filled position decides alone: if its card is unknown, later positions are not
        // tried.
        if (!record || record->id == "0") return std::nullopt;
        return RankingLeader{slot->id, slot->lv, record->racetype, record->property};
    }
    return std::nullopt;
}

int rankingPages(std::size_t rows) {
    // Rounds up: 100 rows give 199 / 100 = 1 page, 101 give 2, and none give 99 / 100 = 0.
    return static_cast<int>((rows + rowsPerPage - 1) / rowsPerPage);
}

int ownRank(const std::vector<PvpTeam>& ranking, std::string_view accountId) {
    int rank = 0;
    for (std::size_t at = 0; at < ranking.size(); ++at) {
        if (ranking[at].id == accountId) rank = static_cast<int>(at) + 1;
    }
    return rank;
}

}  // namespace fivefold
