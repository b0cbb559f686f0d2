/*
 * Saves and loads the device's small state files, mostly as JSON through saveTable and loadTable,
 * with shape checks on loading. The player record takes its own path: savePlayer compares the new
 * text with the last one written, counts changes and puts down the unsent mark, and playerSent
 * removes that mark once the server has caught up.
 */
#include "gameFunction/datahandle/savedFiles.h"

#include <nlohmann/json.hpp>

#include "engine/core/utf8.h"
#include "gameFunction/datahandle/savedFileNames.h"
#include "gameFunction/datahandle/savedTable.h"
#include "gameFunction/player/playerJson.h"
#include "gameFunction/protocol/pvpTeam.h"

namespace fivefold {

namespace {

// A missing field and one of another type both give nothing, so no JSON type error reaches the
// loaders.
std::optional<std::string> textField(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::optional<bool> flagField(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_boolean()) return std::nullopt;
    return found->get<bool>();
}

}  // namespace

std::string playerNameOf(std::string_view text) {
    return utf8::prefix(text, PvpTeam::longestName);
}

// The mark goes down before the record is written. The first save after a start counts as a
// change, since lastPlayerText_ begins empty.
bool SavedFiles::savePlayer(const Player& player) {
    if (player.id.empty()) return false;
    std::string text = writePlayer(player);
    // The stamina clock writes the record every second, mostly unchanged: that is no change to send.
    if (text != lastPlayerText_) {
        ++playerChanges_;
        // A mark that could not be written leaves the flag false, so the next changed record tries
        // again.
        if (!unsentMarked_) unsentMarked_ = writeSavedFile(files_, savedFile::unsent, "true");
    }
    if (!writeSavedFile(files_, savedFile::player, text)) return false;
    // Remembered only after a successful write; after a failed one the same text still counts as
    // changed.
    lastPlayerText_ = std::move(text);
    return true;
}

bool SavedFiles::playerUnsent() const {
    return files_.exists(savedFile::unsent);
}

void SavedFiles::playerSent(std::uint64_t changes) {
    // If an upload was built at count 5 and a later save made it 6, playerSent(5) keeps the mark,
    // because the newest change has not been sent.
    if (changes != playerChanges_) return;
    files_.deleteFile(savedFile::unsent);
    unsentMarked_ = false;
}

std::optional<Player> SavedFiles::loadPlayer() const {
    const auto text = files_.read(savedFile::player);
    if (!text) return std::nullopt;
    // One damaged field of the device's own record costs that field, not the record.
    return readPlayer(*text, FieldRepair::fieldByField);
}

bool SavedFiles::saveAccount(const Account& account) {
    return saveTable(files_, {{"id", account.id}, {"pwd", account.pwd}}, savedFile::account);
}

std::optional<Account> SavedFiles::loadAccount() const {
    const auto value = loadTable(files_, savedFile::account);
    if (!value || !value->is_object()) return std::nullopt;
    auto id = textField(*value, "id");
    auto pwd = textField(*value, "pwd");
    // Half an account is no account: both fields must be present as text.
    if (!id || !pwd) return std::nullopt;
    return Account{std::move(*id), std::move(*pwd)};
}

bool SavedFiles::savePlayerName(const std::string& name) {
    return saveTable(files_, playerNameOf(name), savedFile::playerName);
}

std::optional<std::string> SavedFiles::loadPlayerName() const {
    const auto value = loadTable(files_, savedFile::playerName);
    if (!value || !value->is_string()) return std::nullopt;
    // Cut on loading too, so a file holding a longer name still yields one within the limit.
    return playerNameOf(value->get_ref<const std::string&>());
}

bool SavedFiles::saveAudioSet(const AudioSet& audio) {
    return saveTable(files_, {{"sound", audio.sound}, {"music", audio.music}}, savedFile::audioSet);
}

std::optional<AudioSet> SavedFiles::loadAudioSet() const {
    const auto value = loadTable(files_, savedFile::audioSet);
    if (!value || !value->is_object()) return std::nullopt;
    const auto sound = flagField(*value, "sound");
    const auto music = flagField(*value, "music");
    if (!sound || !music) return std::nullopt;
    return AudioSet{*sound, *music};
}

bool SavedFiles::saveStatus(const std::string& page) {
    return saveTable(files_, {{"page", page}}, savedFile::status);
}

std::optional<std::string> SavedFiles::loadStatus() const {
    const auto value = loadTable(files_, savedFile::status);
    if (!value || !value->is_object()) return std::nullopt;
    return textField(*value, "page");
}

bool SavedFiles::saveCardChances(const std::vector<int>& chances) {
    return saveTable(files_, chances, savedFile::cardsChance);
}

void SavedFiles::deleteAccountFiles() {
    for (const auto name : {savedFile::player, savedFile::account, savedFile::playerMail, savedFile::playerNews,
                            savedFile::playerName, savedFile::status, savedFile::unsent}) {
        files_.deleteFile(name);
    }
    // Forgetting the text makes the next save count as a change even if it is identical.
    // playerChanges_ runs on, so after that save a late playerSent for the old account no longer
    // matches.
    lastPlayerText_.clear();
    unsentMarked_ = false;
}

}  // namespace fivefold
