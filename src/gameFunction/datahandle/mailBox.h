#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/fileStore.h"
#include "gameDataSet/language.h"

namespace fivefold {

/// What a mail brings: a catalogue id ("mat1", "csp3", "c12") and a count from 1.
struct Reward {
    std::string objNo;
    int objNum = 0;

    bool operator==(const Reward&) const = default;
};

struct MailEntry {
    int id = 0;
    std::string date, title, note;
    std::string objNo = "0";  ///< "0" when the mail brings nothing.
    int objNum = 0;
    bool read = false;
    bool take = false;  ///< Taken, or nothing to take.

    /// The mail's reward; nothing unless the id has a known form and the count is whole and in range.
    std::optional<Reward> reward() const;
    bool operator==(const MailEntry&) const = default;
};

/// The mail box of one account ("playerMail.json"), newest first once sorted.
struct MailBox {
    std::string playerID;
    std::vector<MailEntry> mail;

    bool contains(int id) const;
    bool operator==(const MailBox&) const = default;
};

struct NewsEntry {
    int id = 0;
    std::string newsId;  ///< The server's `newsNo`, as text.
    std::string newsName;
    bool read = false;
    std::string sdate, edate;

    bool operator==(const NewsEntry&) const = default;
};

/// At most 30 news ("playerNews.json"), newest first.
struct NewsList {
    static constexpr std::size_t longest = 30;
    std::vector<NewsEntry> news;

    bool contains(int id) const;
    bool operator==(const NewsList&) const = default;
};

/// A mail of the server's answer, before it is in a box.
struct ServerMail {
    int id = 0;
    std::string date, title, note, objNo;
    int objNum = 0;
};
struct ServerNews {
    int id = 0;
    std::string newsNo, newsName, startDate, endDate;
};
/// A JSON array of mail or news; objects without a whole `id` are skipped. Nothing for text that is no array.
std::optional<std::vector<ServerMail>> decodeMailAnswer(std::string_view text);
std::optional<std::vector<ServerNews>> decodeNewsAnswer(std::string_view text);

/// Whether `objNo` and `objNum` make a reward: a catalogue id of a known form and 1 to 999 entries (currencies
/// take any positive count).
std::optional<Reward> validReward(std::string_view objNo, long long objNum);

/// Unread mails, for the menu's badge.
int unreadMail(const MailBox& box);

std::optional<MailBox> loadMailBox(const FileStore& files);
bool saveMailBox(FileStore& files, const MailBox& box);
std::optional<NewsList> loadNewsList(const FileStore& files);
bool saveNewsList(FileStore& files, const NewsList& list);

/// The page of one news item below the server's base address, the id encoded.
std::string newsAddress(std::string_view serverUrl, int id);
/// The languages a news page is asked in, as a browser names its reader's: the page speaks the player's language.
std::string_view newsPageLanguages(Language language);

}  // namespace fivefold
