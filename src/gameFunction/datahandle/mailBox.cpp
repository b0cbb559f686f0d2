/*
 * Reads mail and news from the server's answers and from the saved files, writes them back, and
 * decides which rewards count. Both readers go through the same tolerant helpers: an entry without
 * a usable id is dropped, while other fields that are missing or of the wrong type fall back to an
 * empty text, "0", 0 or false. A reward is not checked while reading; the entry keeps the id and
 * count it was given, and the check runs when the reward is asked for. Sorting and trimming the
 * lists are not done here.
 */
#include "gameFunction/datahandle/mailBox.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "gameFunction/datahandle/savedFileNames.h"
#include "gameFunction/datahandle/savedTable.h"
#include "gameFunction/protocol/form.h"
#include "gameFunction/protocol/outsideJson.h"

namespace fivefold {

namespace {

using Json = nlohmann::json;

constexpr long long mostEntries = 999;

// The whole text has to be a number: "12a", " 12", "+5" and values too large for the type give
// nothing. A minus sign passes, so "-3" gives -3 and callers check the sign themselves.
std::optional<long long> digits(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A whole number sent as a number or as text; nothing for fractions, huge values and anything else.
std::optional<long long> wholeNumber(const Json& value) {
    // Results stay within the range of int, which is what makes the later casts to int keep their
    // value.
    constexpr long long limit = std::numeric_limits<int>::max();
    std::optional<long long> number;
    if (value.is_number_integer()) {
        // Tested before the signed conversion: 18446744073709551615 would turn into -1 there and
        // pass the range check at the end.
        if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(limit)) {
            return std::nullopt;
        }
        number = value.get<long long>();
    } else if (value.is_number_float()) {
        const double real = value.get<double>();
        // 3.0 passes and 3.5 does not. The size is tested before the cast, since casting a double
        // that does not fit is undefined.
        if (!std::isfinite(real) || std::floor(real) != real || std::fabs(real) > static_cast<double>(limit)) {
            return std::nullopt;
        }
        number = static_cast<long long>(real);
    } else if (value.is_string()) {
        number = digits(value.get_ref<const std::string&>());
    }
    if (!number || *number > limit || *number < -limit) return std::nullopt;
    return number;
}

// Whole numbers become text, so 7 and "7" read alike; a missing key, a fraction, a boolean or a
// nested value gives an empty text.
std::string textOf(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number_integer()) return std::to_string(found->get<long long>());
    return {};
}

/// A catalogue id sent as text or as a number (0 for "nothing").
std::string idText(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return "0";
    // Text is passed on as it stands, even in an unknown form; validReward sorts that out later.
    if (found->is_string()) return found->get<std::string>();
    if (const auto number = wholeNumber(*found)) return std::to_string(*number);
    return "0";
}

std::optional<int> idOf(const Json& object) {
    const auto found = object.find("id");
    if (found == object.end()) return std::nullopt;
    const auto id = wholeNumber(*found);
    // Zero is a valid id; negative ones are refused.
    if (!id || *id < 0) return std::nullopt;
    return static_cast<int>(*id);
}

bool flag(const Json& object, const char* key) {
    const auto found = object.find(key);
    // Only a JSON true counts; 1 or "true" reads as false.
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

std::optional<Json> arrayOf(std::string_view text) {
    auto json = decodeOutsideJson(text);
    if (!json || !json->is_array()) return std::nullopt;
    return json;
}

/// "c12", "csp3", "mat16": a prefix and a number from 1.
bool idOfForm(std::string_view id, std::string_view prefix) {
    if (!id.starts_with(prefix)) return false;
    const auto number = digits(id.substr(prefix.size()));
    // The character is looked at only once a number was found, so it exists. It refuses leading
    // zeros: "c012" is not another spelling of "c12".
    return number && *number >= 1 && id[prefix.size()] != '0';
}

}  // namespace

std::optional<Reward> validReward(std::string_view objNo, long long objNum) {
    // Checked first, so the cast to int at the end cannot change the count.
    if (objNum < 1 || objNum > std::numeric_limits<int>::max()) return std::nullopt;
    const bool item = idOfForm(objNo, "mat");
    // These three ids are exempt from the entry limit: 5000 of "mat2" is valid, while 1000 of
    // "mat16" is refused and 999 is not.
    const bool currency = item && (objNo == "mat1" || objNo == "mat2" || objNo == "mat3");
    const bool entry =
        (item && !currency) || idOfForm(objNo, "csp") || (idOfForm(objNo, "c") && !objNo.starts_with("cs"));
    if (!currency && !entry) return std::nullopt;
    if (entry && objNum > mostEntries) return std::nullopt;
    return Reward{std::string(objNo), static_cast<int>(objNum)};
}

std::optional<Reward> MailEntry::reward() const {
    return validReward(objNo, objNum);
}

bool MailBox::contains(int id) const {
    return std::any_of(mail.begin(), mail.end(), [id](const MailEntry& entry) { return entry.id == id; });
}

bool NewsList::contains(int id) const {
    return std::any_of(news.begin(), news.end(), [id](const NewsEntry& entry) { return entry.id == id; });
}

int unreadMail(const MailBox& box) {
    return static_cast<int>(std::count_if(box.mail.begin(), box.mail.end(), [](const auto& m) { return !m.read; }));
}

// An empty array gives an empty list, which callers can tell from an answer that could not be
// read. An object with id "12", objNo "csp3" and objNum 2.0 becomes mail 12 with a count of 2.
std::optional<std::vector<ServerMail>> decodeMailAnswer(std::string_view text) {
    const auto json = arrayOf(text);
    if (!json) return std::nullopt;
    std::vector<ServerMail> mails;
    for (const Json& object : *json) {
        if (!object.is_object()) continue;
        const auto id = idOf(object);
        if (!id) continue;
        // The key must be known to exist before it is indexed, because indexing a const JSON
        // object by a missing key is undefined. A count that is missing or unreadable ends as 0,
        // so the mail stays but brings no reward.
        const auto count = object.contains("objNum") ? wholeNumber(object["objNum"]) : std::optional<long long>(0);
        mails.push_back({*id, textOf(object, "date"), textOf(object, "title"), textOf(object, "note"),
                         idText(object, "objNo"), count ? static_cast<int>(*count) : 0});
    }
    return mails;
}

std::optional<std::vector<ServerNews>> decodeNewsAnswer(std::string_view text) {
    const auto json = arrayOf(text);
    if (!json) return std::nullopt;
    std::vector<ServerNews> news;
    for (const Json& object : *json) {
        if (!object.is_object()) continue;
        const auto id = idOf(object);
        if (!id) continue;
        news.push_back({*id, textOf(object, "newsNo"), textOf(object, "newsName"), textOf(object, "startDate"),
                        textOf(object, "endDate")});
    }
    return news;
}

std::optional<MailBox> loadMailBox(const FileStore& files) {
    const auto value = loadTable(files, savedFile::playerMail);
    if (!value || !value->is_object()) return std::nullopt;
    MailBox box{textOf(*value, "playerID"), {}};
    const auto mail = value->find("mail");
    // A file without a mail list still yields a box with its owner, just empty.
    if (mail == value->end() || !mail->is_array()) return box;
    for (const Json& object : *mail) {
        if (!object.is_object()) continue;
        const auto id = idOf(object);
        if (!id) continue;
        const auto count = object.contains("objNum") ? wholeNumber(object["objNum"]) : std::nullopt;
        box.mail.push_back({*id, textOf(object, "date"), textOf(object, "title"), textOf(object, "note"),
                            idText(object, "objNo"), count ? static_cast<int>(*count) : 0, flag(object, "read"),
                            flag(object, "take")});
    }
    return box;
}

bool saveMailBox(FileStore& files, const MailBox& box) {
    Json mail = Json::array();
    for (const MailEntry& entry : box.mail) {
        // Each inner pair begins with a string, so the JSON library builds an object from the
        // list. The keys have to match those loadMailBox reads, or the field falls back to its
        // default on the next load.
        mail.push_back({{"id", entry.id},
                        {"date", entry.date},
                        {"title", entry.title},
                        {"note", entry.note},
                        {"objNo", entry.objNo},
                        {"objNum", entry.objNum},
                        {"read", entry.read},
                        {"take", entry.take}});
    }
    return saveTable(files, {{"playerID", box.playerID}, {"mail", mail}}, savedFile::playerMail);
}

// The file uses "newsId", "sdate" and "edate" where the server sends "newsNo", "startDate" and
// "endDate", so decodeNewsAnswer cannot read it. Order and length stay as stored; the limit of 30
// is not applied.
std::optional<NewsList> loadNewsList(const FileStore& files) {
    const auto value = loadTable(files, savedFile::playerNews);
    if (!value || !value->is_array()) return std::nullopt;
    NewsList list;
    for (const Json& object : *value) {
        if (!object.is_object()) continue;
        const auto id = idOf(object);
        if (!id) continue;
        list.news.push_back({*id, textOf(object, "newsId"), textOf(object, "newsName"), flag(object, "read"),
                             textOf(object, "sdate"), textOf(object, "edate")});
    }
    return list;
}

bool saveNewsList(FileStore& files, const NewsList& list) {
    // Made an array from the start: with no news a default value would be null, which loadNewsList
    // does not accept as a list.
    Json news = Json::array();
    for (const NewsEntry& entry : list.news) {
        news.push_back({{"id", entry.id},
                        {"newsId", entry.newsId},
                        {"newsName", entry.newsName},
                        {"read", entry.read},
                        {"sdate", entry.sdate},
                        {"edate", entry.edate}});
    }
    return saveTable(files, news, savedFile::playerNews);
}

std::string newsAddress(std::string_view serverUrl, int id) {
    // The base address is joined as given, so one that ends in a slash yields two in a row.
    return std::string(serverUrl) + "/gameNews/showNews?id=" + urlEncode(std::to_string(id));
}

std::string_view newsPageLanguages(Language language) {
    switch (language) {
        case Language::traditional: return "zh-Hant";
        case Language::simplified: return "zh-Hans";
        // Covers English and also a language not chosen yet.
        default: return "en";
    }
}

}  // namespace fivefold
