#include "server/calls.h"

namespace fivefold::server {

std::span<const Route> routes() {
    static constexpr Route table[] = {
        {"/gameData/readFromApp", readFromApp},
        {"/gameData/saveFromApp", saveFromApp},
        {"/gameData/savePlayerNameFromApp", savePlayerName},
        {"/gameData/getPlayerNameToApp", getPlayerName},
        {"/gameData/askTransformStatusFromApp", askTransferStatus},
        {"/gameData/sendTransformToApp", sendTransferCode},
        {"/gameData/receiveTransformFromApp", receiveTransfer},
        {"/gameVersion/getAppVersion", getAppVersion},
        {"/gameVersion/getVersion", getAssetVersion},
        {"/gameVersion/changeLanguage", changeLanguage},
        {"/gameCardsChance/getData", getCardChances},
        {"/gameBoss/challengeBoss", challengeBoss},
        {"/device/subscribe", subscribeDevice},
        {"/gameMail/getMailFromServer", getMail},
        {"/gameMail/initMailFromServer", initMail},
        {"/gameNews/getNews", getNews},
        {"/gamePvp/refreshPlayerPvpInfoFromServer", refreshPvpInfo},
        {"/gamePvp/getPvpTeamFromServer", getPvpOpponent},
        {"/gamePvp/getPvpRevengeFromServer", getPvpRevenge},
        {"/gamePvp/sendPvpResultToServer", sendPvpResult},
        {"/gamePvp/getPvpScoreFromServer", getPvpRanking},
    };
    return table;
}

}  // namespace fivefold::server
