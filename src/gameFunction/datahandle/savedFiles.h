#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/fileStore.h"
#include "gameFunction/datahandle/account.h"
#include "gameFunction/player/player.h"

namespace fivefold {

struct AudioSet {
    bool sound = true;
    bool music = true;

    bool operator==(const AudioSet&) const = default;
};

/// A player's name as the game keeps it: the first `PvpTeam::longestName` characters, valid UTF-8; a longer name,
/// stored or received, is cut.
std::string playerNameOf(std::string_view text);

/// The saved files of the documents folder, each decoded whole or not at all: a missing file, text that is not
/// JSON and a value of the wrong shape all read as nothing.
class SavedFiles {
public:
    explicit SavedFiles(FileStore& files) : files_(files) {}

    /// A record without `id` is never written. A record that differs from the last one written is marked unsent
    /// first, so that a start after a kill finds the mark beside every change the server may lack.
    bool savePlayer(const Player& player);
    std::optional<Player> loadPlayer() const;
    /// Whether "player.json" may hold changes that the server has not acknowledged.
    bool playerUnsent() const;
    /// Counts the writes of a changed record; an upload notes it when it is built.
    std::uint64_t playerChanges() const { return playerChanges_; }
    /// The server has stored the record as it stood at `changes`: unless it was changed since, the mark goes.
    void playerSent(std::uint64_t changes);

    bool saveAccount(const Account& account);
    std::optional<Account> loadAccount() const;

    bool savePlayerName(const std::string& name);
    std::optional<std::string> loadPlayerName() const;

    bool saveAudioSet(const AudioSet& audio);
    std::optional<AudioSet> loadAudioSet() const;

    /// The page state kept over a suspension.
    bool saveStatus(const std::string& page);
    std::optional<std::string> loadStatus() const;

    bool saveCardChances(const std::vector<int>& chances);

    /// What an account that moved to another device leaves behind; versions, audio and chances stay.
    void deleteAccountFiles();

    FileStore& files() { return files_; }

private:
    FileStore& files_;
    std::string lastPlayerText_;
    std::uint64_t playerChanges_ = 0;
    bool unsentMarked_ = false;  ///< The mark is known to be on the disk.
};

}  // namespace fivefold
