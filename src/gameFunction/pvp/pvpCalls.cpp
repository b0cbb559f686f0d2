/*
 * Sends the PvP requests over the server link and turns each answer into one callback. Every
 * request is begun, then sent with its handler wrapped by the scope's guard. The report sender
 * also keeps its body between attempts, so a failed report can be posted again unchanged.
 */
#include "gameFunction/pvp/pvpCalls.h"

#include "gameFunction/pvp/opponentTeam.h"
#include "gameFunction/pvp/pvpLobby.h"

namespace fivefold {

namespace {

/// The server's refusal of a call.
constexpr std::string_view refused = "fail";

}  // namespace

bool PvpCalls::refresh(Player& player, std::function<void(bool taken)> done) {
    if (player.id.empty() || player.pwd.empty()) return false;
    FormBody body;
    body.add("id", player.id);
    link_.begin(GameCall::pvpRefresh);
    link_.send(GameCall::pvpRefresh, body,
               scope_.guard([&player, done = std::move(done)](const std::optional<std::string>& answer) {
                   done(answer && takePvpRecord(player, *answer));
               }));
    return true;
}

void PvpCalls::opponent(const Player& player, bool revenge,
                        std::function<void(const std::optional<std::string>&)> done) {
    const GameCall call = revenge ? GameCall::pvpRevenge : GameCall::pvpOpponent;
    FormBody body;
    // Ids are text: the form encodes whatever the server named.
    body.add("id", revenge && player.pvp ? player.pvp->lastLose.value_or("") : player.id);
    link_.begin(call);
    link_.send(call, body, scope_.guard([done = std::move(done)](const std::optional<std::string>& answer) {
        done(answer && *answer != refused ? answer : std::nullopt);
    }));
}

void PvpCalls::ranking(const Catalogue& catalogue, std::function<void(std::optional<std::vector<PvpTeam>>)> done) {
    link_.begin(GameCall::pvpRanking);
    link_.sendEmpty(GameCall::pvpRanking,
                    scope_.guard([&catalogue, done = std::move(done)](const std::optional<std::string>& answer) {
                        done(answer ? decodeRanking(*answer, catalogueCards(catalogue)) : std::nullopt);
                    }));
}

void PvpReportSender::send(std::string body, std::function<void()> failed) {
    body_ = std::move(body);
    // Kept beside the body because `resend` takes no callback: a later failure is told to the same
    // one.
    failed_ = std::move(failed);
    post();
}

void PvpReportSender::resend() {
    // `post` reads the body unchecked, so one must be waiting; the second test keeps a repeated
    // press from sending the same report twice at once.
    if (body_ && !onItsWay_) post();
}

void PvpReportSender::post() {
    onItsWay_ = true;
    link_.begin(GameCall::pvpResult);
    link_.sendText(GameCall::pvpResult, *body_, scope_.guard([this](const std::optional<std::string>& answer) {
        // Cleared before `failed_` runs, or a `resend` made from inside that callback would do
        // nothing.
        onItsWay_ = false;
        if (!answer || *answer == refused) {
            if (failed_) failed_();
            return;
        }
        body_.reset();  // Its text is not read further: that it came is enough.
    }));
}

}  // namespace fivefold
