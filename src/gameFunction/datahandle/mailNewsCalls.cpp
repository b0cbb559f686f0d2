/*
 * Fetches mail and news, merges the answers into the in-memory lists and turns a mail's reward
 * into changes of the player record. A request's callback hides the connecting overlay and hands a
 * usable answer to its merge method, which updates the list, saves it and emits the changed
 * signal. Read and taken marks also live in the player record as id lists, so a list rebuilt from
 * the server gets them back from there. Without a player record the merge methods drop the answer.
 */
#include "gameFunction/datahandle/mailNewsCalls.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "gameFunction/datahandle/accountCalls.h"
#include "gameFunction/player/newEntries.h"

namespace fivefold {

namespace {

bool holds(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Opening the same item twice leaves a single mark.
void addOnce(std::vector<int>& ids, int id) {
    if (!holds(ids, id)) ids.push_back(id);
}

template <class Entry>
void newestFirst(std::vector<Entry>& entries) {
    // Descending by id, so ids 3, 9, 5 become 9, 5, 3. Callers rely on this when they take the
    // front as the newest or cut the tail.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.id > b.id; });
}

/// A list with news this record never received is another account's, left by a transfer.
bool ourNews(const NewsList& list, const Player& player) {
    // An empty list passes, since all_of holds for no elements; one unknown id rejects the whole
    // list.
    return std::all_of(list.news.begin(), list.news.end(),
                       [&](const NewsEntry& entry) { return holds(player.newsID, entry.id); });
}

bool catalogueHas(const Reward& reward, const Catalogue& catalogue) {
    const std::string_view id = reward.objNo;
    // These three are answered before the prefix test, because they also start with "mat" and
    // would otherwise be looked up as stuff.
    if (id == "mat1" || id == "mat2" || id == "mat3") return true;
    if (id.starts_with("mat")) return static_cast<bool>(catalogue.getStuff(id, Language::english));
    if (id.starts_with("csp")) return static_cast<bool>(catalogue.getCsp(id, Language::english));
    return static_cast<bool>(catalogue.getCharAttr(id, Language::english));
}

}  // namespace

std::optional<Reward> rewardOf(const MailEntry& mail, const Catalogue& catalogue) {
    auto reward = mail.reward();
    if (!reward || !catalogueHas(*reward, catalogue)) return std::nullopt;
    return reward;
}

bool getReceiveObj(Player& player, const Reward& reward, const Catalogue& catalogue, const GameSet& gameSet) {
    const auto valid = validReward(reward.objNo, reward.objNum);
    if (!valid || !catalogueHas(*valid, catalogue)) return false;
    const std::string_view id = valid->objNo;
    int* currency = id == "mat1" ? &player.mat1 : id == "mat2" ? &player.mat2 : id == "mat3" ? &player.mat3 : nullptr;
    if (currency) {
        // Tested by subtraction so that the check itself cannot overflow. With 2147483600 held and
        // a gift of 50, the limit is 2147483597, so the gift is refused whole instead of being cut
        // to fit.
        if (*currency > std::numeric_limits<int>::max() - valid->objNum) return false;
        *currency += valid->objNum;  // The counters `matNCal` are left alone: a gift is neither earned nor spent.
        return true;
    }
    // The currencies have returned by now, so "mat" here means stuff. Each pass makes one item:
    // objNum 3 with a "csp" id calls newCsp three times.
    for (int made = 0; made < valid->objNum; ++made) {
        if (id.starts_with("mat")) {
            newStuff(player, id, catalogue);
        } else if (id.starts_with("csp")) {
            newCsp(player, id, catalogue);
        } else {
            newCards(player, id, catalogue, gameSet);
        }
    }
    return true;
}

// The saved account wins; the one in memory serves only when none can be loaded. The result may be
// empty, which getMailFromServer and getNews test for.
std::string MailNewsCalls::accountId() {
    if (const auto saved = ports_.saved.loadAccount()) return saved->id;
    return ports_.records.account.id;
}

void MailNewsCalls::loadFiles() {
    const std::string id = accountId();
    auto box = loadMailBox(ports_.files());
    // A missing or foreign box becomes an empty one that already carries the current id.
    ports_.records.mail = box && box->playerID == id ? std::move(*box) : MailBox{id, {}};
    auto list = loadNewsList(ports_.files());
    const std::optional<Player>& player = ports_.records.player;
    // Ownership is judged by the record's newsID, so the player record must be in memory before
    // this runs; without it the list comes up empty.
    ports_.records.news = list && player && ourNews(*list, *player) ? std::move(*list) : NewsList{};
}

void MailNewsCalls::getMailFromServer() {
    ServerLink& link = ports_.link;
    link.begin(GameCall::getMail);
    link.hide(NetworkOverlay::connecting);
    link.hide(NetworkOverlay::connectionError);
    MailBox& box = ports_.records.mail;
    std::optional<Player>& player = ports_.records.player;
    newestFirst(box.mail);
    // A record with no last id adopts the newest one in the box, which the sort above has put in
    // front.
    if (player && !player->recordMailID && !box.mail.empty()) player->recordMailID = box.mail.front().id;
    // With nothing known yet, all the mail is asked for; what the box holds is not added twice.
    const int after = player && player->recordMailID ? *player->recordMailID : 0;
    const std::string id = accountId();
    FormBody rest;
    rest.add("playermailid", std::to_string(after));
    const std::string nonce = link.nonce();
    rest.add("time", nonce).add("code", link.code(nonce));
    // The id goes first when there is one; otherwise the body starts with a bare "&" and has no id
    // field.
    const std::string body = id.empty() ? "&" + rest.text() : FormBody().add("id", id).text() + "&" + rest.text();
    link.sendText(GameCall::getMail, body, [this](const std::optional<std::string>& answer) {
        ports_.link.hide(NetworkOverlay::connecting);
        // No response and the text "fail" both raise the error overlay, while an empty answer
        // changes nothing.
        if (!answer || *answer == "fail") return ports_.link.show(NetworkOverlay::connectionError);
        if (!answer->empty()) newMail(*answer);
    });
}

// Adds the mails the box lacks, then lets refreshMailInfo sort, save and announce. With a last id
// of 7 and mails 8 and 9 sent, the record ends at 9 and the box starts 9, 8.
void MailNewsCalls::newMail(std::string_view answer) {
    const auto mails = decodeMailAnswer(answer);
    std::optional<Player>& player = ports_.records.player;
    if (!mails || mails->empty() || !player) return;
    MailBox& box = ports_.records.mail;
    const std::string id = accountId();
    if (box.mail.empty() || box.playerID != id) box = MailBox{id, {}};
    int newest = player->recordMailID.value_or(0);
    for (const ServerMail& sent : *mails) {
        // Raised before the duplicate test, so a mail already held still counts towards the newest
        // id. Starting from the recorded id means it can never go down here.
        newest = std::max(newest, sent.id);
        if (box.contains(sent.id)) continue;
        MailEntry entry{sent.id, sent.date, sent.title, sent.note, sent.objNo, sent.objNum, false, false};
        entry.read = holds(player->mailRead, sent.id);
        // A mail whose reward is absent or not in the catalogue counts as taken from the start, so
        // it never waits to be collected.
        entry.take = !rewardOf(entry, ports_.catalogue) || holds(player->mailTake, sent.id);
        box.mail.push_back(std::move(entry));
    }
    refreshMailInfo(newest);
}

void MailNewsCalls::refreshMailInfo(std::optional<int> newestId) {
    std::optional<Player>& player = ports_.records.player;
    if (!player) return;
    MailBox& box = ports_.records.mail;
    box.playerID = accountId();
    player->recordMailID = newestId;
    // Sorting comes before the rebuild below, so mailID has the same newest-first order as the
    // box.
    newestFirst(box.mail);
    player->mailID.clear();
    for (const MailEntry& entry : box.mail) player->mailID.push_back(entry.id);
    saveMailBox(ports_.files(), box);
    ports_.saved.savePlayer(*player);
    // The upload starts only after the record is saved, and is skipped while no AccountCalls has
    // been set.
    if (account_) account_->saveFromApp();
    mailChanged.emit();
}

void MailNewsCalls::initMailFromServer() {
    const std::optional<Player>& player = ports_.records.player;
    // With no known ids there is nothing to ask for by id, so the ordinary fetch takes over.
    if (!player || player->mailID.empty()) return getMailFromServer();
    ServerLink& link = ports_.link;
    link.hide(NetworkOverlay::connectionError);
    link.show(NetworkOverlay::connecting);
    link.begin(GameCall::initMail);
    const std::string nonce = link.nonce();
    FormBody body;
    // The ids travel as the text of a JSON array, for example "[9,8]".
    body.add("id", accountId()).add("mailid", nlohmann::json(player->mailID).dump());
    body.add("time", nonce).add("code", link.code(nonce));
    link.send(GameCall::initMail, body, [this](const std::optional<std::string>& answer) {
        ports_.link.hide(NetworkOverlay::connecting);
        if (!answer || *answer == "fail") return ports_.link.show(NetworkOverlay::connectionError);
        if (!answer->empty()) initMail(*answer);
    });
}

// Replaces the box instead of merging into it, so a decoded answer without mails empties it. The
// player record is only read for its marks; no upload starts.
void MailNewsCalls::initMail(std::string_view answer) {
    const auto mails = decodeMailAnswer(answer);
    const std::optional<Player>& player = ports_.records.player;
    if (!mails || !player) return;
    MailBox box{accountId(), {}};
    for (const ServerMail& sent : *mails) {
        if (box.contains(sent.id)) continue;
        MailEntry entry{sent.id, sent.date, sent.title, sent.note, sent.objNo, sent.objNum, false, false};
        entry.read = holds(player->mailRead, sent.id);
        entry.take = holds(player->mailTake, sent.id);
        box.mail.push_back(std::move(entry));
    }
    ports_.records.mail = std::move(box);
    saveMailBox(ports_.files(), ports_.records.mail);
    mailChanged.emit();
}

void MailNewsCalls::getNews() {
    ServerLink& link = ports_.link;
    const std::optional<Player>& player = ports_.records.player;
    // During teaching the request runs without the connecting overlay; hiding it later is
    // harmless, as hide ignores an overlay that is not shown.
    if (!player || !player->teaching) link.show(NetworkOverlay::connecting);
    link.begin(GameCall::news);
    const std::string id = accountId();
    if (id.empty() || !player) return link.hide(NetworkOverlay::connecting);
    FormBody body;
    body.add("id", id).add("newsid", std::to_string(player->newsRecordID));
    link.send(GameCall::news, body, [this](const std::optional<std::string>& answer) {
        ports_.link.hide(NetworkOverlay::connecting);
        if (!answer) return ports_.link.show(NetworkOverlay::connectionError);
        // Unlike mail, a "fail" answer is passed over without the error overlay.
        if (!answer->empty() && *answer != "fail") newNews(*answer);
    });
}

void MailNewsCalls::refetchNews() {
    std::optional<Player>& player = ports_.records.player;
    if (!player) return;
    player->newsRecordID = 0;
    ports_.records.news = NewsList{};
    // The file must be emptied too, because newNews reads it back before merging and would
    // otherwise keep the old titles.
    saveNewsList(ports_.files(), ports_.records.news);
    getNews();
}

void MailNewsCalls::newNews(std::string_view answer) {
    const auto sent = decodeNewsAnswer(answer);
    std::optional<Player>& player = ports_.records.player;
    if (!sent || !player) return;
    NewsList& list = ports_.records.news;
    if (auto saved = loadNewsList(ports_.files())) list = std::move(*saved);
    // Checked after the reload, so a foreign list from the file is dropped as well as one from
    // memory.
    if (!ourNews(list, *player)) list = NewsList{};
    for (const ServerNews& news : *sent) {
        if (list.contains(news.id)) continue;
        list.news.push_back(
            {news.id, news.newsNo, news.newsName, holds(player->newsRead, news.id), news.startDate, news.endDate});
    }
    newestFirst(list.news);
    player->newsID.clear();
    // Filled before the cut below, so the ids of entries that the cut drops are still in newsID
    // for this round.
    for (const NewsEntry& entry : list.news) player->newsID.push_back(entry.id);
    // The list is sorted newest first, so the cut takes the oldest entries.
    if (list.news.size() > NewsList::longest) list.news.resize(NewsList::longest);
    saveNewsList(ports_.files(), list);
    // The front is the highest id and becomes the starting point of the next getNews; with no news
    // at all the old value stays.
    if (!player->newsID.empty()) player->newsRecordID = player->newsID.front();
    ports_.saved.savePlayer(*player);
    newsChanged.emit();
}

void MailNewsCalls::readMail(int mailId) {
    std::optional<Player>& player = ports_.records.player;
    MailBox& box = ports_.records.mail;
    const auto mail = std::find_if(box.mail.begin(), box.mail.end(), [&](const auto& m) { return m.id == mailId; });
    if (!player || mail == box.mail.end()) return;
    mail->read = true;
    // The mark is kept in the record as well as in the box, since newMail and initMail set `read`
    // from mailRead.
    addOnce(player->mailRead, mailId);
    saveMailBox(ports_.files(), box);
    ports_.saved.savePlayer(*player);
    mailChanged.emit();
}

void MailNewsCalls::readNews(int newsId) {
    std::optional<Player>& player = ports_.records.player;
    NewsList& list = ports_.records.news;
    const auto news = std::find_if(list.news.begin(), list.news.end(), [&](const auto& n) { return n.id == newsId; });
    if (!player || news == list.news.end()) return;
    news->read = true;
    // newNews restores the mark from newsRead when the list is fetched afresh.
    addOnce(player->newsRead, newsId);
    saveNewsList(ports_.files(), list);
    ports_.saved.savePlayer(*player);
    newsChanged.emit();
}

}  // namespace fivefold
