#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "gameFunction/datahandle/dataPorts.h"

namespace fivefold {

class AccountCalls;

/// Mail and news from the server, and what a mail's reward gives.
class MailNewsCalls {
public:
    explicit MailNewsCalls(DataPorts& ports) : ports_(ports) {}
    /// The record upload that mail changes start.
    void setAccountCalls(AccountCalls& account) { account_ = &account; }

    /// The saved mail box and news list into memory, as the front page does; another account's are dropped.
    void loadFiles();

    void getMailFromServer();
    /// The box again from the server's copy of the mails the record knows (after a transfer or a new account).
    void initMailFromServer();
    void getNews();
    /// The whole news list again, with the record's read marks: the titles come in the language the server now
    /// knows for the account.
    void refetchNews();

    /// Answers, also for tests: a mail already in the box is not added again; an answer for another account's box
    /// is dropped.
    void newMail(std::string_view answer);
    void initMail(std::string_view answer);
    void newNews(std::string_view answer);
    /// Records the newest mail id (none stays none), rebuilds `mailID`, writes both files and starts an upload.
    void refreshMailInfo(std::optional<int> newestId);

    /// Marks a mail or a news item read, writing its file and the record.
    void readMail(int mailId);
    void readNews(int newsId);

    /// The mail box changed: the mail view reloads, the badge recounts.
    Signal<> mailChanged;
    Signal<> newsChanged;

private:
    std::string accountId();

    DataPorts& ports_;
    AccountCalls* account_ = nullptr;
    Scope scope_;
};

/// A mail's reward when its id is one the catalogue has; what the mail view shows and takes.
std::optional<Reward> rewardOf(const MailEntry& mail, const Catalogue& catalogue);
/// Delivers a reward into the record; false (and no change) for one of no known form or that the catalogue lacks.
bool getReceiveObj(Player& player, const Reward& reward, const Catalogue& catalogue, const GameSet& gameSet);

}  // namespace fivefold
