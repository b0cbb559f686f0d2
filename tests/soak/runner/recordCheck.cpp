#include "recordCheck.h"

#include <set>

#include "gameFunction/datahandle/mailBox.h"
#include "gameFunction/datahandle/savedFileNames.h"
#include "gameFunction/datahandle/savedFiles.h"
#include "gameFunction/datahandle/versionRecord.h"
#include "gameFunction/player/playerJson.h"

namespace fivefold {

namespace {

template <class Entry>
void uniquePositions(const std::vector<Entry>& list, const char* what, std::vector<std::string>& faults) {
    std::set<int> seen;
    for (const Entry& entry : list) {
        if (entry.posId <= 0 || !seen.insert(entry.posId).second) {
            faults.push_back(std::string(what) + " posId " + std::to_string(entry.posId) + " is not unique");
        }
    }
}

void playerRules(const Player& player, std::vector<std::string>& faults) {
    const auto rule = [&faults](bool kept, const std::string& what) {
        if (!kept) faults.push_back(what);
    };
    rule(!player.id.empty() && !player.pwd.empty(), "the record has no account");
    rule(player.mat1 >= 0 && player.mat2 >= 0 && player.mat3 >= 0, "a currency is negative");
    rule(player.lv >= 1 && player.exp >= 0, "the player's level or experience is out of range");
    rule(player.stamina >= 0 && player.maxstamina > 0, "stamina is out of range");
    rule(player.maxteam >= 1 && player.currentteam >= 1 && player.currentteam <= player.maxteam,
         "the current team is out of range");
    uniquePositions(player.myCards, "card", faults);
    uniquePositions(player.myCsp, "possitting", faults);
    uniquePositions(player.myStuff, "item", faults);
    for (const OwnedCard& card : player.myCards) {
        rule(card.lv >= 1 && card.lv <= card.maxLv && card.expValue >= 0,
             "card " + card.id + " is out of its level range");
    }
}

}  // namespace

std::vector<std::string> recordFaults(FileStore& documents) {
    std::vector<std::string> faults;
    const auto text = documents.read(savedFile::player);
    const auto player = text ? readPlayer(*text) : std::nullopt;
    if (!player) {
        faults.push_back(text ? "the record does not read" : "there is no record");
    } else {
        if (readPlayer(writePlayer(*player)) != player) faults.push_back("the record does not read back the same");
        playerRules(*player, faults);
    }
    const SavedFiles files(documents);
    const auto account = files.loadAccount();
    if (!account) faults.push_back("the account does not read");
    if (account && player && (account->id != player->id || account->pwd != player->pwd)) {
        faults.push_back("the account and the record differ");
    }
    if (documents.exists(savedFile::playerMail) && !loadMailBox(documents)) faults.push_back("the mail does not read");
    if (documents.exists(savedFile::playerNews) && !loadNewsList(documents)) faults.push_back("the news do not read");
    if (documents.exists(savedFile::version) && !loadVersionRecord(documents)) {
        faults.push_back("the version record does not read");
    }
    return faults;
}

}  // namespace fivefold
