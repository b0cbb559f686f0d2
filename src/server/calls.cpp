/*
 * Maps the protocol's game calls to the functions that answer them. The lookup is a plain switch
 * without state, made while GameServer::configure registers its routes, so a request later goes
 * straight to the function found then.
 */
#include "server/calls.h"

#include <stdexcept>

namespace fivefold::server {

Call callOf(GameCall call) {
    switch (call) {
        case GameCall::read: return readFromApp;
        case GameCall::save: return saveFromApp;
        case GameCall::saveName: return savePlayerName;
        case GameCall::getName: return getPlayerName;
        case GameCall::cardChances: return getCardChances;
        case GameCall::appVersion: return getAppVersion;
        case GameCall::assetVersion: return getAssetVersion;
        case GameCall::transferStatus: return askTransferStatus;
        case GameCall::transferCode: return sendTransferCode;
        case GameCall::takeOver: return receiveTransfer;
        case GameCall::initMail: return initMail;
        case GameCall::getMail: return getMail;
        case GameCall::news: return getNews;
        case GameCall::subscribe: return subscribeDevice;
        case GameCall::changeLanguage: return changeLanguage;
        case GameCall::boss: return challengeBoss;
        case GameCall::pvpRefresh: return refreshPvpInfo;
        case GameCall::pvpOpponent: return getPvpOpponent;
        case GameCall::pvpRevenge: return getPvpRevenge;
        case GameCall::pvpResult: return sendPvpResult;
        case GameCall::pvpRanking: return getPvpRanking;
    }
    // The switch has no default, so that a compiler can warn of an enumerator left out. A value
    // that still gets here throws while the server is being built, not during a request.
    throw std::logic_error("a game call without an answer");
}

}  // namespace fivefold::server
