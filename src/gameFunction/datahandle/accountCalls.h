#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/scheduler.h"
#include "engine/core/signal.h"
#include "gameFunction/datahandle/dataPorts.h"

namespace fivefold {

class MailNewsCalls;

/// Where the answer of a record upload sends the player.
enum class SaveLead {
    menu,       ///< After a battle: `gotoScene` for the menu.
    frontPage,  ///< In the menu with a device that is behind: `backToFront`.
    begin,      ///< The account moved to another device: the files are gone; `gotoScene` for the logo scene.
};

/// How the account read ended: the record (or a new account) is in memory, or the connection error shows.
enum class ReadResult { record, newAccount, kept, failed };

/// The account calls: the read at start, the record upload, the player's name and the capsule chances.
class AccountCalls {
public:
    AccountCalls(DataPorts& ports, MailNewsCalls& mailNews);

    /// The account read. Without "account.json" the account is rebuilt from "player.json" first; without that
    /// too, the server makes a new account.
    void readFromApp();
    /// Writes "player.json" at once and uploads the record in memory 1500 ms after the last call, when its text
    /// differs from the last upload.
    void saveFromApp();
    /// Uploads at once a record that differs from the last upload (suspend and exit); true when one went out.
    bool uploadNow();
    /// The front page is created: the retry tag is cleared, the first-name flag lowered, and the record in memory
    /// counts as uploaded.
    void frontPageCreated();
    /// The text the next upload compares with.
    void setLastUpload(std::string text) { lastUpload_ = std::move(text); }
    const std::string& lastUpload() const { return lastUpload_; }
    /// The text of the last upload that the server answered.
    const std::string& lastAnswered() const { return lastAnswered_; }

    void savePlayerNameFromApp(const std::string& name);
    void getPlayerNameToApp();
    void getCardChance();

    /// A new account's record and files, then its mail and news; also the tutorial's restart.
    void initializePlayer(const std::string& id, const std::string& pwd);
    /// The record of "player.json" into memory, recounted; false when there is none.
    bool loadPlayerFromFile();
    /// Forgets the account and its record in memory, as after "del" or "trans".
    void dropAccount();

    Signal<ReadResult> readAnswered;
    Signal<SaveLead> saveLead;
    /// The name fetch is answered: true shows the first-name entry, false goes to the menu.
    Signal<bool> nameFetched;
    /// The name upload is answered: the menu header refreshes.
    Signal<> nameSaved;
    /// The tutorial layer hides while an upload has failed, and shows again once one is answered.
    Signal<bool> tutorialLayer;
    Signal<> cardChancesChanged;
    /// An upload was answered (not by the account's move); with the text it sent.
    Signal<const std::string&> uploadAnswered;

private:
    struct Upload {
        std::string text;
        FormBody body;
        std::uint64_t changes = 0;  ///< Of "player.json" when it was built.
    };
    /// The balances and the device as every upload carries them.
    void prepareUpload(Player& player) const;
    std::optional<Upload> buildUpload();
    /// Readies the record for an upload; nothing when it has no account or is what was uploaded last.
    std::optional<Upload> uploadOf(Player& player);
    void send(Upload upload);
    void answerSave(const std::optional<std::string>& answer, const std::string& text);
    void answerRead(const std::optional<std::string>& answer);
    void sendRead(const Account& account);
    /// The record of this device holds changes the server never acknowledged: they go up before anything is read.
    void uploadBeforeRead(Player player, const Account& account);
    /// `sent`: the record is the one the server holds.
    void takeRecord(Player player, bool sent);
    bool deviceBehind(int application, int assets) const;
    Account currentAccount();

    DataPorts& ports_;
    MailNewsCalls& mailNews_;
    Scope scope_;
    Timer pending_;
    std::string lastUpload_;
    std::string lastAnswered_;
};

}  // namespace fivefold
