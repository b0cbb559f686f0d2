/*
 * Holds the table of how each game call is sent and builds the parts of a request. callForm finds
 * a call's row by its enum value, and callHeaders turns such a row into headers. requestNonce and
 * requestCode do not use the table: they make their text from the random source and the digest
 * they are given.
 */
#include "gameFunction/protocol/gameCalls.h"

#include <stdexcept>

namespace fivefold {

// Rows must stand in the order of GameCall, because callForm uses the enum value as the index. A
// new call needs an enumerator, a row at the same place and a higher gameCallCount; a row left out
// at the end would be zero-filled, carry the call `read` and make callForm throw.
const std::array<CallForm, gameCallCount>& gameCalls() {
    using enum GameCall;
    static const std::array<CallForm, gameCallCount> table{{
        {read, "/gameData/readFromApp", "read", false, true, 15},
        {save, "/gameData/saveFromApp", "save", true, true, 15},
        {saveName, "/gameData/savePlayerNameFromApp", "name", false, true, std::nullopt},
        {getName, "/gameData/getPlayerNameToApp", "getname", false, true, 15},
        {cardChances, "/gameCardsChance/getData", "cardchance", false, true, 15},
        {appVersion, "/gameVersion/getAppVersion", "appver", false, true, 15},
        {assetVersion, "/gameVersion/getVersion", "ver", false, true, 15},
        {transferStatus, "/gameData/askTransformStatusFromApp", "askTrans", true, true, 15},
        {transferCode, "/gameData/sendTransformToApp", "asktrans", false, true, 15},
        {takeOver, "/gameData/receiveTransformFromApp", "sendtrans", false, true, 15},
        {initMail, "/gameMail/initMailFromServer", "initmail", false, true, std::nullopt},
        {getMail, "/gameMail/getMailFromServer", "readmail", false, false, std::nullopt},
        {news, "/gameNews/getNews", "news", false, true, std::nullopt},
        {subscribe, "/device/subscribe", "", false, false, std::nullopt},
        {changeLanguage, "/gameVersion/changeLanguage", "lan", false, true, 15},
        {boss, "/gameBoss/challengeBoss", "boss", false, true, 15},
        {pvpRefresh, "/gamePvp/refreshPlayerPvpInfoFromServer", "refreshPvp", true, true, 15},
        {pvpOpponent, "/gamePvp/getPvpTeamFromServer", "getpvp", true, true, 15},
        {pvpRevenge, "/gamePvp/getPvpRevengeFromServer", "getpvpRevenege", true, true, 15},
        {pvpResult, "/gamePvp/sendPvpResultToServer", "pvpresult", true, true, 15},
        {pvpRanking, "/gamePvp/getPvpScoreFromServer", "getScore", true, true, 15},
    }};
    return table;
}

const CallForm& callForm(GameCall call) {
    // The array access checks no bounds, so the call must be one of the enumerators.
    const CallForm& form = gameCalls()[static_cast<std::size_t>(call)];
    if (form.call != call) throw std::logic_error("the table of game calls is out of order");
    return form;
}

std::vector<std::pair<std::string, std::string>> callHeaders(const CallForm& form) {
    std::vector<std::pair<std::string, std::string>> headers{
        {"Content-Type",
         form.charset ? "application/x-www-form-urlencoded; charset=UTF-8" : "application/x-www-form-urlencoded"},
        {"Accept-Language", "utf-8"}};
    // getMail and subscribe are the rows that go without this header.
    if (form.connectionClose) headers.emplace_back("Connection", "close");
    return headers;
}

std::string requestNonce(Random& random, int length) {
    std::string nonce;
    // An offset of 0 gives "A" and 25 gives "Z"; a length of 0 or less skips the loop.
    for (int at = 0; at < length; ++at) nonce += static_cast<char>('A' + random.between(0, 25));
    return nonce;
}

std::string requestCode(const Digest& digest, std::string_view value, std::string_view suffix) {
    // The suffix follows with no separator: value "ab" and suffix "cd" digest "abcd".
    std::string text(value);
    text += suffix;
    return digest.md5(text);
}

}  // namespace fivefold
