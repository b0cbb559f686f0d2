/*
 * Keeps three copies of the player's record in step: the one in memory, the one on the device and
 * the one on the server. Reading uploads unsent changes first, then answerRead chooses between the
 * server's record, the device's and a new one. Saving writes the file at once and uploads after a
 * quiet period; answerSave then decides where the game goes next. Both paths share lastUpload_,
 * which holds back a text already sent, and the saved files' count of changes, which tells whether
 * the server is behind. Player names and card chances travel by calls of their own.
 */
#include "gameFunction/datahandle/accountCalls.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "gameFunction/datahandle/mailNewsCalls.h"
#include "gameFunction/datahandle/savedFileNames.h"
#include "gameFunction/player/newPlayer.h"
#include "gameFunction/player/playerJson.h"
#include "gameFunction/player/stamina.h"
#include "gameFunction/protocol/answers.h"
#include "gameFunction/protocol/outsideJson.h"

namespace fivefold {

namespace {

constexpr Millis quietPeriod = 1500ms;

}  // namespace

AccountCalls::AccountCalls(DataPorts& ports, MailNewsCalls& mailNews) : ports_(ports), mailNews_(mailNews) {
    mailNews_.setAccountCalls(*this);
}

Account AccountCalls::currentAccount() {
    // The saved file wins over memory; without one the account in memory stands.
    if (auto saved = ports_.saved.loadAccount()) ports_.records.account = std::move(*saved);
    return ports_.records.account;
}

void AccountCalls::takeRecord(Player player, bool sent) {
    calculusPlayerEnerge(player, ports_.clock.now(), ports_.gameSet);
    ports_.records.player = std::move(player);
    SavedFiles& saved = ports_.saved;
    // The count is read after savePlayer so that it covers this write too. Otherwise a record just
    // received from the server could pass for an unsent change and be uploaded again.
    if (saved.savePlayer(*ports_.records.player) && sent) saved.playerSent(saved.playerChanges());
}

bool AccountCalls::loadPlayerFromFile() {
    auto player = ports_.saved.loadPlayer();
    if (!player || player->id.empty()) return false;
    // Whether changes are unsent is asked before takeRecord writes the file, so a record the
    // server has not seen keeps that mark.
    takeRecord(std::move(*player), !ports_.saved.playerUnsent());
    return true;
}

void AccountCalls::readFromApp() {
    ServerLink& link = ports_.link;
    link.hide(NetworkOverlay::connectionError);
    link.show(NetworkOverlay::connecting);
    // The retry starts from the top, so files changed since the failure are read again.
    link.begin(GameCall::read, [this] { readFromApp(); });
    Account account = currentAccount();
    if (account.id.empty()) {
        // The account is rebuilt from the record, so that a lost file does not cost the player the account.
        const auto player = ports_.saved.loadPlayer();
        if (player && !player->id.empty() && !player->pwd.empty()) {
            account = {player->id, player->pwd};
            ports_.saved.saveAccount(account);
            ports_.records.account = account;
        }
    }
    // An unsent record goes out before the read, but only under the account it belongs to. A file
    // left by another player is not uploaded.
    if (!account.id.empty() && !account.pwd.empty() && ports_.saved.playerUnsent()) {
        auto player = ports_.saved.loadPlayer();
        if (player && player->id == account.id) return uploadBeforeRead(std::move(*player), account);
    }
    sendRead(account);
}

void AccountCalls::uploadBeforeRead(Player player, const Account& account) {
    // The record in memory stays as it is until the read answers; the upload is built from the file's, and goes
    // out even when the same text went out before, as its answer never came.
    lastUpload_.clear();
    auto upload = uploadOf(player);
    // No upload can be built when the record has no id or the account is incomplete; the read goes
    // ahead without it.
    if (!upload) return sendRead(account);
    lastUpload_ = upload->text;
    // The callback keeps its own copies of the account and the text, since the caller's may be
    // gone when the answer comes.
    ports_.link.send(GameCall::save, upload->body,
                     scope_.guard([this, account, text = upload->text,
                                   changes = upload->changes](const std::optional<std::string>& answer) {
                         const auto decoded = answer ? decodeSaveAnswer(*answer) : std::nullopt;
                         if (decoded && std::holds_alternative<VersionsNow>(*decoded)) ports_.saved.playerSent(changes);
                         // Worked out before answerSave runs. On a move answerSave drops the
                         // account and leads back to the beginning, so no read may follow; after
                         // any other answer the read goes on.
                         const bool moved = decoded && std::holds_alternative<SaveRefusal>(*decoded) &&
                                            std::get<SaveRefusal>(*decoded) == SaveRefusal::moved;
                         // OK on a failed upload asks again from the start: the upload, then the read.
                         answerSave(answer, text);
                         if (!answer) {
                             ports_.link.hide(NetworkOverlay::connecting);
                             return readAnswered.emit(ReadResult::failed);
                         }
                         if (!moved) sendRead(account);
                     }));
}

void AccountCalls::sendRead(const Account& account) {
    ServerLink& link = ports_.link;
    const std::string nonce = link.nonce();
    FormBody proof;
    proof.add("time", nonce).add("code", link.code(nonce));
    // The proof keeps its leading "&" even when no account goes before it.
    std::string body = "&" + proof.text();
    if (!account.id.empty() && !account.pwd.empty()) {
        body = FormBody().add("id", account.id).add("pwd", account.pwd).text() + body;
    }
    link.sendText(GameCall::read, std::move(body),
                  [this](const std::optional<std::string>& answer) { answerRead(answer); });
}

void AccountCalls::answerRead(const std::optional<std::string>& answer) {
    ServerLink& link = ports_.link;
    link.hide(NetworkOverlay::connecting);
    // Silence from the server ends the read here, without falling back on the device's record.
    // That fallback is for answers that came but could not be used.
    if (!answer) {
        link.show(NetworkOverlay::connectionError);
        return readAnswered.emit(ReadResult::failed);
    }
    const auto decoded = decodeReadAnswer(*answer);
    if (decoded) {
        if (const auto* created = std::get_if<NewAccount>(&*decoded)) {
            initializePlayer(created->id, created->pwd);
            return readAnswered.emit(ReadResult::newAccount);
        }
        if (const auto* stored = std::get_if<StoredRecord>(&*decoded)) {
            auto player = readPlayer(stored->json);
            const std::string& accountId = ports_.records.account.id;
            // A record of this device that the server never acknowledged is newer than any the server holds.
            const auto local = ports_.saved.playerUnsent() ? ports_.saved.loadPlayer() : std::nullopt;
            // Unsent changes count only for the same player: an unsent file of player 7 does not
            // block a stored record of player 8.
            const bool localNewer = local && player && local->id == player->id;
            // The server's record is taken when it has an id, fits the known account, if there is
            // one, and would not overwrite unsent changes. Failing any of these, the device's file
            // is tried below.
            if (player && !player->id.empty() && (accountId.empty() || player->id == accountId) && !localNewer) {
                takeRecord(std::move(*player), true);
                return readAnswered.emit(ReadResult::record);
            }
        }
    }
    // Nothing usable came: the record of this device stands.
    if (loadPlayerFromFile()) return readAnswered.emit(ReadResult::kept);
    const Account& account = ports_.records.account;
    // A new record is started only when the server says that it stores nothing. An unreadable
    // answer must not do it, as a stored record could then be overwritten by an empty one.
    if (decoded && std::holds_alternative<NothingStored>(*decoded) && !account.id.empty() && !account.pwd.empty()) {
        // An account whose first record never reached a file or the server: it starts now.
        initializePlayer(account.id, account.pwd);
        return readAnswered.emit(ReadResult::newAccount);
    }
    link.show(NetworkOverlay::connectionError);
    readAnswered.emit(ReadResult::failed);
}

void AccountCalls::initializePlayer(const std::string& id, const std::string& pwd) {
    ports_.records.account = {id, pwd};
    ports_.saved.saveAccount(ports_.records.account);
    ports_.records.initPlayerName = true;
    ports_.records.player =
        fivefold::initializePlayer(id, pwd, ports_.clock.now(), ports_.deviceInfo(), ports_.records.version.language,
                                   ports_.catalogue, ports_.gameSet);
    ports_.saved.savePlayer(*ports_.records.player);
    // Needs the record and the account set above, as the upload is built from both.
    saveFromApp();
    auto mail = loadMailBox(ports_.files());
    // A mailbox saved for another player is replaced by an empty one and fetched anew. The news
    // list carries no such check and is used whoever saved it.
    if (mail && mail->playerID == id) {
        ports_.records.mail = std::move(*mail);
    } else {
        ports_.records.mail = MailBox{id, {}};
        mailNews_.initMailFromServer();
    }
    if (auto news = loadNewsList(ports_.files())) {
        ports_.records.news = std::move(*news);
    } else {
        mailNews_.getNews();
    }
}

void AccountCalls::dropAccount() {
    // Stops an upload still waiting out its quiet period. Only memory is emptied here; answerSave
    // deletes the files itself before it calls this.
    pending_.cancel();
    ports_.records.player.reset();
    ports_.records.account = {};
    ports_.records.mail = {};
    ports_.records.news = {};
    lastUpload_.clear();
    lastAnswered_.clear();
}

void AccountCalls::saveFromApp() {
    std::optional<Player>& player = ports_.records.player;
    if (!player) return;
    // Written before the wait, so that closing the game during the quiet period does not lose the
    // change.
    ports_.saved.savePlayer(*player);
    if (!player->teaching) ports_.link.show(NetworkOverlay::connecting);
    ports_.link.begin(GameCall::save, [this] { saveFromApp(); });
    // Each save restarts the wait: saves at 0, 1000 and 2000 ms lead to one upload at 3500 ms.
    pending_.cancel();
    pending_ = ports_.scheduler.after(scope_, quietPeriod, [this] {
        if (auto upload = buildUpload()) return send(std::move(*upload));
        // With nothing to send no answer will come, so the steps answerSave would take, hiding the
        // overlay and leaving the battle, are done here.
        ports_.link.hide(NetworkOverlay::connecting);
        if (leavingBattle(ports_.records.page)) saveLead.emit(SaveLead::menu);
    });
}

bool AccountCalls::uploadNow() {
    // Replaces a waiting upload, which would otherwise follow with the same record. False means
    // there was nothing to send and no answer will come.
    pending_.cancel();
    auto upload = buildUpload();
    if (!upload) return false;
    send(std::move(*upload));
    return true;
}

namespace {

/// The record as an upload sends it: without its name, which travels by its own call, and without any ">".
std::string uploadText(Player sent) {
    // The parameter is a copy, so the player's own record keeps its name.
    sent.name.clear();
    std::string text = writePlayer(sent);
    std::erase(text, '>');
    return text;
}

}  // namespace

// Refreshes the fields an upload derives from the rest of the record. It has to run before
// uploadText, since that text is compared with the last one sent.
void AccountCalls::prepareUpload(Player& player) const {
    player.mat1Cal.left = player.mat1;
    player.mat2Cal.left = player.mat2;
    player.deviceInfo = ports_.deviceInfo();
}

void AccountCalls::frontPageCreated() {
    ports_.link.clearRetryTag();
    ports_.records.initPlayerName = false;
    std::optional<Player>& player = ports_.records.player;
    if (player) prepareUpload(*player);
    // Takes the record as it stands for already sent, so a save without changes uploads nothing.
    // It is prepared as uploadOf does it, or the two texts could differ without a real change.
    lastUpload_ = player ? uploadText(*player) : std::string();
}

std::optional<AccountCalls::Upload> AccountCalls::buildUpload() {
    std::optional<Player>& player = ports_.records.player;
    if (!player) return std::nullopt;
    return uploadOf(*player);
}

// Builds the upload, or nothing when the record has no id, the account is incomplete or the text
// equals the last one sent. The record passed in is changed either way: its derived fields are
// refreshed and its name is reloaded from the device.
std::optional<AccountCalls::Upload> AccountCalls::uploadOf(Player& player) {
    if (player.id.empty()) return std::nullopt;
    prepareUpload(player);
    const std::string text = uploadText(player);
    player.name = ports_.saved.loadPlayerName().value_or("");
    Account& account = ports_.records.account;
    // An account missing from memory is filled in from the record, and stays so even if no upload
    // results.
    if (account.id.empty()) account = {player.id, player.pwd};
    if (account.id.empty() || account.pwd.empty() || text == lastUpload_) return std::nullopt;
    // The count of changes is taken now, not when the answer comes, so that a save made in between
    // still counts as unsent.
    Upload upload{text, {}, ports_.saved.playerChanges()};
    // The code is computed from the very text sent as data, so the text must not change after
    // this.
    upload.body.add("id", account.id).add("pwd", account.pwd).add("data", text).add("code", ports_.link.code(text));
    upload.body.add("device", platformKey(ports_.device.platformName()));
    if (!player.playingStage.empty()) upload.body.add("stage", player.playingStage);
    return upload;
}

void AccountCalls::send(Upload upload) {
    // Set before the answer comes, so that an unchanged record is not sent twice while the first
    // upload is under way.
    lastUpload_ = upload.text;
    ports_.link.send(GameCall::save, upload.body,
                     scope_.guard([this, text = std::move(upload.text),
                                   changes = upload.changes](const std::optional<std::string>& answer) {
                         const auto decoded = answer ? decodeSaveAnswer(*answer) : std::nullopt;
                         // Only an answer with version numbers marks the changes as sent. After
                         // any other the record stays unsent, and the next read starts by
                         // uploading it.
                         if (decoded && std::holds_alternative<VersionsNow>(*decoded)) ports_.saved.playerSent(changes);
                         answerSave(answer, text);
                     }));
}

void AccountCalls::answerSave(const std::optional<std::string>& answer, const std::string& text) {
    ServerLink& link = ports_.link;
    std::optional<Player>& player = ports_.records.player;
    const std::string& pageState = ports_.records.page;
    if (!answer) {
        link.show(NetworkOverlay::connectionError);
        if (player && player->teaching) tutorialLayer.emit(false);
        // A newer upload may have replaced the text by now; that one must stay, as its own answer
        // is still to come.
        if (lastUpload_ == text) lastUpload_.clear();  // OK sends the same record again.
        return;
    }
    link.hide(NetworkOverlay::connecting);
    const auto decoded = decodeSaveAnswer(*answer);
    if (decoded && std::holds_alternative<SaveRefusal>(*decoded)) {
        if (std::get<SaveRefusal>(*decoded) == SaveRefusal::moved) {
            // All three files have to go: from the record alone readFromApp would rebuild the
            // account.
            ports_.files().deleteFile(savedFile::player);
            ports_.files().deleteFile(savedFile::account);
            ports_.files().deleteFile(savedFile::unsent);
            dropAccount();
            return saveLead.emit(SaveLead::begin);
        }
    }
    // Reached by refusals other than a move and by unreadable answers as well, so an answered text
    // is not necessarily an accepted one.
    lastAnswered_ = text;
    uploadAnswered.emit(text);
    if (decoded && std::holds_alternative<VersionsNow>(*decoded)) {
        const auto versions = std::get<VersionsNow>(*decoded);
        if (player) player->capsuleCard.clear();
        if (player && player->teaching && pageState == page::inMenu) tutorialLayer.emit(true);
        // Checked in the menu alone, and it returns so that one answer gives one lead.
        if (pageState == page::inMenu && deviceBehind(versions.application, versions.assets)) {
            return saveLead.emit(SaveLead::frontPage);
        }
    }
    // After a battle every answer leads to the menu; a device found behind is offered the update at the next start.
    if (leavingBattle(pageState)) saveLead.emit(SaveLead::menu);
}

bool AccountCalls::deviceBehind(int application, int assets) const {
    const int own = ports_.appVersion.of(platformKey(ports_.device.platformName()));
    // Either number being lower is enough: with equal application numbers, assets 11 against the
    // server's 12 count as behind.
    return own < application || ports_.records.version.zipNumber() < assets;
}

void AccountCalls::savePlayerNameFromApp(const std::string& name) {
    ServerLink& link = ports_.link;
    link.begin(GameCall::saveName);
    // The file gets the name as typed, while memory and the server get what playerNameOf makes of
    // it.
    ports_.saved.savePlayerName(name);
    if (ports_.records.player) ports_.records.player->name = playerNameOf(name);
    const Account account = currentAccount();
    if (account.id.empty()) return;
    const std::string nonce = link.nonce();
    FormBody body;
    body.add("id", account.id).add("name", playerNameOf(name)).add("data", nonce).add("code", link.code(nonce));
    link.send(GameCall::saveName, body, scope_.guard([this](const std::optional<std::string>& answer) {
        // Success and failure end alike: the record is saved and nameSaved is emitted, so
        // listeners cannot tell from the signal that the server took the name.
        ports_.link.hide(NetworkOverlay::connecting);
        if (!answer) ports_.link.show(NetworkOverlay::connectionError);
        if (ports_.records.player) ports_.saved.savePlayer(*ports_.records.player);
        nameSaved.emit();
    }));
}

void AccountCalls::getPlayerNameToApp() {
    ServerLink& link = ports_.link;
    link.begin(GameCall::getName);
    const Account account = currentAccount();
    const auto answered = [this](const std::optional<std::string>& answer) {
        ports_.link.hide(NetworkOverlay::connecting);
        if (!answer) return ports_.link.show(NetworkOverlay::connectionError);
        // "fail" or an empty answer leaves the saved name alone. The name is then read back from
        // the device, so every answer continues with the same source.
        if (*answer != "fail" && !answer->empty()) ports_.saved.savePlayerName(*answer);
        const auto name = ports_.saved.loadPlayerName();
        // Without a name on the device the flag is raised, and nameFetched passes it on. It is not
        // lowered here; frontPageCreated does that.
        if (!name || name->empty()) ports_.records.initPlayerName = true;
        if (name && ports_.records.player) ports_.records.player->name = *name;
        nameFetched.emit(ports_.records.initPlayerName);
    };
    if (account.id.empty()) return answered(std::string());  // Nothing to ask: go on with what the device holds.
    link.send(GameCall::getName, FormBody().add("id", account.id), scope_.guard(answered));
}

void AccountCalls::getCardChance() {
    ServerLink& link = ports_.link;
    link.hide(NetworkOverlay::connectionError);
    link.begin(GameCall::cardChances);
    link.sendEmpty(GameCall::cardChances, scope_.guard([this](const std::optional<std::string>& answer) {
        if (!answer) return ports_.link.show(NetworkOverlay::connectionError);
        if (answer->empty()) return;
        const auto json = decodeOutsideJson(*answer);
        if (!json || !json->is_array()) return;
        std::vector<int> chances;
        for (const auto& chance : *json) {
            // Compared as a long long before the cast to int, so that a huge number is refused
            // instead of being cut down into the range 0 to 100.
            if (!chance.is_number_integer() || chance.get<long long>() < 0 || chance.get<long long>() > 100) {
                return;  // One bad chance spoils the list: the chances held stay.
            }
            chances.push_back(chance.get<int>());
        }
        // Replaced as a whole after the last entry has passed, so memory and file never hold a
        // half-read list.
        ports_.records.cardChance = chances;
        ports_.saved.saveCardChances(chances);
        cardChancesChanged.emit();
    }));
}

}  // namespace fivefold
