/*
 * Checks saved player records and returns one sentence for each problem, so an empty list means
 * that none was found. progressLost compares an earlier record with a later one and reports values
 * that fell although they may only grow. recordFaults reads the documents, tests the player's
 * record on its own and against the account, and then tries the optional documents. The helpers
 * append to the caller's list and go on, so one broken rule does not hide the next.
 */
#include "recordCheck.h"

#include <set>

#include <nlohmann/json.hpp>

#include "gameFunction/datahandle/mailBox.h"
#include "gameFunction/datahandle/savedFileNames.h"
#include "gameFunction/datahandle/savedFiles.h"
#include "gameFunction/datahandle/versionRecord.h"
#include "gameFunction/player/playerJson.h"

namespace fivefold {

namespace {

// A position must be above 0 and occur once in its list. insert reports a repeat through its
// second value, so positions 3, 3, 0 give two faults, for the second 3 and for the 0, both in the
// same words.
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

    rule(player.lv >= 1 && player.exp >= 0, "the player's level or experience is out of range");
    // Only a negative stamina is a fault; one above maxstamina passes.
    rule(player.stamina >= 0 && player.maxstamina > 0, "stamina is out of range");
    // Teams count from 1, so currentteam may equal maxteam but may not be 0.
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

// The order of the arguments matters: the earlier record comes first, and a later value that is
// equal or higher passes.
std::vector<std::string> progressLost(const Player& before, const Player& after) {
    std::vector<std::string> lost;
    // Going from 5 to 5 adds nothing, while 5 to 4 adds "the level fell from 5 to 4".
    const auto kept = [&lost](long long was, long long is, const char* what) {
        if (is < was)
            lost.push_back(std::string(what) + " fell from " + std::to_string(was) + " to " + std::to_string(is));
    };
    kept(before.lv, after.lv, "the level");
    // The totals earned are compared and not the balances, which fall whenever the player spends.
    kept(before.mat1Cal.all, after.mat1Cal.all, "mat1 earned");
    kept(before.mat2Cal.all, after.mat2Cal.all, "mat2 earned");
    kept(before.mat3Cal.mat3, after.mat3Cal.mat3, "soul earned");
    // The counters are compared as one sum, so a fall in one is hidden by an equal rise in
    // another: 2 and 3 before, 1 and 4 after, both make 5.
    kept(before.mat3Cal.energe + before.mat3Cal.capsule + before.mat3Cal.stuffbox + before.mat3Cal.cspbox +
             before.mat3Cal.cardbox + before.mat3Cal.teambox,
         after.mat3Cal.energe + after.mat3Cal.capsule + after.mat3Cal.stuffbox + after.mat3Cal.cspbox +
             after.mat3Cal.cardbox + after.mat3Cal.teambox,
         "purchases");
    kept(static_cast<long long>(before.clearStage.size()), static_cast<long long>(after.clearStage.size()),
         "main stages won");
    kept(static_cast<long long>(before.clearBranchStage.size()), static_cast<long long>(after.clearBranchStage.size()),
         "branch stages won");
    // A record without a newest mail counts as 0, so an id that vanishes shows up as a fall.
    kept(before.recordMailID.value_or(0), after.recordMailID.value_or(0), "the newest mail");
    return lost;
}

std::vector<std::string> recordFaults(FileStore& documents) {
    std::vector<std::string> faults;
    const auto text = documents.read(savedFile::player);
    const auto player = text ? readPlayer(*text) : std::nullopt;
    if (!player) {
        faults.push_back(text ? "the record does not read" : "there is no record");
    } else {
        // As written: the reader takes a negative balance for nothing left, which would hide one.
        const auto raw = nlohmann::json::parse(*text, nullptr, false);
        // Text that does not parse gives a discarded value here instead of an exception, and since
        // that is no object the check is skipped. A currency that is missing counts as 0 and
        // passes.
        for (const char* currency : {"mat1", "mat2", "mat3"}) {
            if (raw.is_object() && raw.value(currency, 0) < 0) faults.push_back(std::string(currency) + " is negative");
        }
        // Writes the record and reads it again, which finds a field that the writer leaves out or
        // the reader changes.
        if (readPlayer(writePlayer(*player)) != player) faults.push_back("the record does not read back the same");
        playerRules(*player, faults);
    }
    const SavedFiles files(documents);
    const auto account = files.loadAccount();
    if (!account) faults.push_back("the account does not read");
    // Compared only when both were read; a missing one has already been reported above.
    if (account && player && (account->id != player->id || account->pwd != player->pwd)) {
        faults.push_back("the account and the record differ");
    }
    // Mail, news and version record are optional: a missing document is no fault, only one that
    // exists and does not load.
    if (documents.exists(savedFile::playerMail) && !loadMailBox(documents)) faults.push_back("the mail does not read");
    if (documents.exists(savedFile::playerNews) && !loadNewsList(documents)) faults.push_back("the news do not read");
    if (documents.exists(savedFile::version) && !loadVersionRecord(documents)) {
        faults.push_back("the version record does not read");
    }
    return faults;
}

}  // namespace fivefold
