#pragma once

#include <optional>
#include <string>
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

/// The saved files of the documents folder, each decoded whole or not at all: a missing file, text that is not
/// JSON and a value of the wrong shape all read as nothing.
class SavedFiles {
public:
    explicit SavedFiles(FileStore& files) : files_(files) {}

    /// A record without `id` is never written.
    bool savePlayer(const Player& player);
    std::optional<Player> loadPlayer() const;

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
};

}  // namespace fivefold
