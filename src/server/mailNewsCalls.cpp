/*
 * Answers the game's calls for mails and news from the content held in the server state. Each call
 * first checks its form fields and the account, and returns fail when one does not hold; the mail
 * calls check a nonce as well. It then picks the matching items, takes their texts in the
 * account's language and returns them as a JSON array. getMail and getNews send what is newer than
 * the last id the game has, while initMail sends the mails the game lists by id.
 */
#include <chrono>
#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "gameFunction/protocol/outsideJson.h"
#include "server/calls.h"

namespace fivefold::server {
namespace {

using Json = nlohmann::json;

constexpr long long largestId = 2'147'483'647;
constexpr std::size_t mostKnownMails = 10'000;

Json mailJson(const WelcomeMail& mail, int language) {
    // Languages count from 1 and the text arrays from 0, so language 3 reads index 2.
    const auto at = static_cast<std::size_t>(language - 1);
    return {{"id", mail.id},         {"date", mail.date},   {"title", mail.title[at]},
            {"note", mail.note[at]}, {"objNo", mail.objNo}, {"objNum", mail.objNum}};
}

/// Today as "YYYY-MM-DD", in UTC.
std::string today(const Clock& clock) {
    // Flooring to whole days drops the time of day. Month and day are padded with zeros, which
    // lets getNews compare dates as plain strings.
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(clock.now())};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                  static_cast<unsigned>(day.day()));
    return text;
}

std::string arrayOrNothing(const Json& list) {
    // An empty list goes out as an empty string, not as "[]"; initMail does not use this and does
    // send "[]".
    return list.empty() ? std::string() : list.dump();
}

}  // namespace

std::string getMail(ServerState& state, const Request& request) {
    const auto id = request.form.get("id");
    const auto after = wholeNumber(request.form.get("playermailid"), 0, largestId);
    if (!id || !after || !validNonce(state, request.form) || !accountExists(state, *id)) return fail;
    const int language = accountLanguage(state, *id);
    Json list = Json::array();
    for (const WelcomeMail& mail : state.content.mails) {
        // Strictly greater: with 5 as the last known id, mail 5 is left out and mail 6 is sent.
        if (mail.id > *after) list.push_back(mailJson(mail, language));
    }
    return arrayOrNothing(list);
}

std::string initMail(ServerState& state, const Request& request) {
    const auto id = request.form.get("id");
    const auto known = request.form.get("mailid");
    if (!id || !known || !validNonce(state, request.form) || !accountExists(state, *id)) return fail;
    const auto ids = decodeOutsideJson(*known);
    if (!ids || !ids->is_array() || ids->size() > mostKnownMails) return fail;
    // As a set it drops repeated ids, and the answer follows the order of the content, not that of
    // the request.
    std::set<long long> wanted;
    for (const Json& mailId : *ids) {
        // One entry that is not an integer refuses the whole list. An id that matches no mail is
        // simply passed over.
        if (!mailId.is_number_integer()) return fail;
        wanted.insert(mailId.get<long long>());
    }
    const int language = accountLanguage(state, *id);
    Json list = Json::array();
    for (const WelcomeMail& mail : state.content.mails) {
        if (wanted.contains(mail.id)) list.push_back(mailJson(mail, language));
    }
    return list.dump();
}

std::string getNews(ServerState& state, const Request& request) {
    const auto id = request.form.get("id");
    const auto after = wholeNumber(request.form.get("newsid"), 0, largestId);
    if (!id || !after || !accountExists(state, *id)) return fail;
    const int language = accountLanguage(state, *id);
    const std::string now = today(state.clock);
    Json list = Json::array();
    for (const NewsItem& item : state.content.news) {
        // Both end dates are included: an item from 2024-03-01 to 2024-03-05 still shows on the
        // 5th and is gone on the 6th, by UTC. The string comparison relies on the content writing
        // its dates as today() does.
        if (item.id <= *after || now < item.startDate || now > item.endDate) continue;
        list.push_back({{"id", item.id},
                        {"newsNo", item.newsNo},
                        {"newsName", item.title[static_cast<std::size_t>(language - 1)]},
                        {"startDate", item.startDate},
                        {"endDate", item.endDate}});
    }
    return arrayOrNothing(list);
}

}  // namespace fivefold::server
