/*
 * Leads from the server's PvP record through the opponent search to a match ready to fight. Each
 * fetch takes a number from `ask` and brings its text back to `answered`, which keeps a team only
 * for the newest number. `startPvp` then reads that team and the revenge flag from the search.
 */
#include "gameFunction/pvp/pvpLobby.h"

#include <algorithm>

#include "gameFunction/fight/stageSetup.h"
#include "gameFunction/player/stamina.h"
#include "gameFunction/pvp/opponentTeam.h"

namespace fivefold {

bool takePvpRecord(Player& player, std::string_view answer) {
    const auto record = decodePvpRefresh(answer);
    if (!record) return false;
    PvpRecord& pvp = player.pvp ? *player.pvp : player.pvp.emplace();
    pvp.win = record->win;
    pvp.lose = record->lose;
    pvp.score = record->score;
    pvp.lastLose = record->lastLose;
    return true;
}

void givePvpRecord(Player& player) {
    if (!player.pvp) player.pvp = PvpRecord{.lastLose = std::string()};
}

bool revengeOpen(const Player& player) {
    // A missing record, a missing name and an empty name all count as no last winner.
    return player.pvp && !player.pvp->lastLose.value_or("").empty();
}

int OpponentSearch::ask(bool revenge) {
    // Only an `ask` that follows `askAgain` keeps the count. The first and second own-team answers
    // ask again; the third gives `noneFound` and leaves `retrying_` false, so the next press
    // starts from zero.
    if (!retrying_) ownAnswers_ = 0;
    retrying_ = false;
    revenge_ = revenge;
    return ++newest_;
}

OpponentSearch::Answer OpponentSearch::answered(int number, std::string_view text, const Catalogue& catalogue) {
    // Tested before anything changes, so a late answer cannot replace the opponent of a newer
    // request.
    if (number != newest_) return Answer::stale;
    auto team = decodePvpTeam(text, catalogueCards(catalogue));
    if (!team) {
        opponent_.reset();
        return Answer::noneFound;
    }
    if (team->id == accountId_) {
        opponent_.reset();
        if (++ownAnswers_ >= ownAnswersAllowed) return Answer::noneFound;
        retrying_ = true;
        revenge_ = false;  // The next fetch is a random opponent.
        return Answer::askAgain;
    }
    if (!hasGoodCard(*team)) {
        opponent_.reset();
        return Answer::noUsableCard;
    }
    opponent_ = std::move(*team);
    return Answer::opponent;
}

std::variant<PvpMatch, PvpRefusal> startPvp(Player& player, const OpponentSearch& search, const Catalogue& catalogue,
                                            const GameSet& gameSet, UnixTime now) {
    if (player.stamina < pvpStamina) return PvpRefusal::noStamina;
    const auto& opponent = search.opponent();
    if (!opponent) return PvpRefusal::noOpponent;
    PvpMatch match{opponent->id, search.revenge(), setMyFightingTeam(player, player.currentteam, catalogue, gameSet),
                   setHisPvpTeam(*opponent, catalogue, gameSet)};
    if (std::none_of(match.mine.begin(), match.mine.end(), [](const Fighter& f) { return f.filled(); })) {
        return PvpRefusal::noOwnCard;
    }
    // Comes after the last refusal, so no refused start costs stamina. Exactly 8 is enough to get
    // here.
    spendStamina(player, pvpStamina, now, gameSet);
    return match;
}

}  // namespace fivefold
