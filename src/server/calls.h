#pragma once

#include <optional>
#include <string>

#include "gameFunction/protocol/gameCalls.h"
#include "server/state.h"

namespace fivefold::server {

/// One call of the game: the answer text for a request. A call refuses by answering `fail` without changing anything;
/// an exception also ends in `fail`, with its transaction rolled back.
using Call = std::string (*)(ServerState&, const Request&);

/// The answer of each call of the game.
Call callOf(GameCall call);

/// The stored record of an account as its device receives it: password put back, the server's PvP record in place.
std::optional<std::string> recordForDevice(ServerState& state, std::string_view id, std::string_view pwd);

/// Calls, by the page of the game that makes them.
std::string readFromApp(ServerState& state, const Request& request);
std::string saveFromApp(ServerState& state, const Request& request);
std::string savePlayerName(ServerState& state, const Request& request);
std::string getPlayerName(ServerState& state, const Request& request);

std::string askTransferStatus(ServerState& state, const Request& request);
std::string sendTransferCode(ServerState& state, const Request& request);
std::string receiveTransfer(ServerState& state, const Request& request);

std::string getAppVersion(ServerState& state, const Request& request);
std::string getAssetVersion(ServerState& state, const Request& request);
std::string changeLanguage(ServerState& state, const Request& request);
std::string getCardChances(ServerState& state, const Request& request);
std::string challengeBoss(ServerState& state, const Request& request);
std::string subscribeDevice(ServerState& state, const Request& request);

std::string getMail(ServerState& state, const Request& request);
std::string initMail(ServerState& state, const Request& request);
std::string getNews(ServerState& state, const Request& request);
/// The HTML page of one news item, or nothing for an unknown id.
std::optional<std::string> newsPage(ServerState& state, std::string_view id, std::string_view acceptLanguage);

std::string refreshPvpInfo(ServerState& state, const Request& request);
std::string getPvpOpponent(ServerState& state, const Request& request);
std::string getPvpRevenge(ServerState& state, const Request& request);
std::string sendPvpResult(ServerState& state, const Request& request);
std::string getPvpRanking(ServerState& state, const Request& request);

}  // namespace fivefold::server
