/*
 * Loads the server's JSON files and the card catalogue into one Content value, and refuses data
 * that breaks the rules the calls rely on. loadContent drives it: readJson parses a file, then a
 * reader for that part converts and checks the entries. Faults of form and faults of the JSON
 * library both leave as std::runtime_error, which is what the server's start catches. Nothing is
 * kept between loads.
 */
#include "server/content.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace fivefold::server {
namespace {

using Json = nlohmann::json;

// Parses with exceptions off, so a syntax error gives a discarded value and can be reported with
// the file's name. Missing keys and wrong types show up only later, as Json::exception in the
// readers.
Json readJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) throw std::runtime_error(file.string() + " is not JSON");
    return json;
}

Texts texts(const Json& value) {
    Texts out;
    if (!value.is_array() || value.size() != out.size()) throw std::runtime_error("a text needs its three languages");
    for (std::size_t at = 0; at < out.size(); ++at) out[at] = value.at(at).get<std::string>();
    return out;
}

// Tests the shape and not the calendar: "2024-02-31" passes, while "2024-2-3" fails on its length.
bool isDate(const std::string& text) {
    return text.size() == 10 && text[4] == '-' && text[7] == '-' &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

/// "mat12", "csp5", "c3": a family prefix and a number.
bool familyId(const std::string& id, std::string_view prefix) {
    // A leading zero is refused, so each number has one spelling: "mat12" passes, "mat", "mat0"
    // and "mat012" do not. Prefixes cannot be mistaken for one another either, as "csp5" fails for
    // "c" on its letter s.
    if (!id.starts_with(prefix) || id.size() == prefix.size() || id[prefix.size()] == '0') return false;
    return id.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

template <class Item>
void requireRisingIds(const std::vector<Item>& items, int lowest, const char* what) {
    // Starting one below the lowest id lets that id itself pass. The rise is strict, so duplicates
    // fail, but gaps are allowed: from 3, the ids 3, 5, 9 pass and 3, 3 does not.
    int last = lowest - 1;
    for (const Item& item : items) {
        if (item.id <= last)
            throw std::runtime_error(std::string(what) + " ids must rise from " + std::to_string(lowest));
        last = item.id;
    }
}

std::vector<WelcomeMail> readMails(const Json& json) {
    std::vector<WelcomeMail> mails;
    for (const Json& entry : json.at("mails")) {
        WelcomeMail mail{
            entry.at("id").get<int>(), entry.at("date").get<std::string>(),  texts(entry.at("title")),
            texts(entry.at("note")),   entry.at("objNo").get<std::string>(), entry.at("objNum").get<int>()};
        mails.push_back(std::move(mail));
    }
    for (const WelcomeMail& mail : mails) {
        // The reward is "0" for none or an id of one of three families. The amount may be 0 but
        // not negative.
        const bool known = mail.objNo == "0" || familyId(mail.objNo, "mat") || familyId(mail.objNo, "csp") ||
                           familyId(mail.objNo, "c");
        if (!known || mail.objNum < 0)
            throw std::runtime_error("mail " + std::to_string(mail.id) + " has no reward form");
    }
    // Ids 1 and 2 lie at or below where a new record starts asking.
    requireRisingIds(mails, 3, "mail");
    return mails;
}

std::vector<NewsItem> readNews(const Json& json) {
    std::vector<NewsItem> news;
    for (const Json& entry : json.at("news")) {
        NewsItem item{entry.at("id").get<int>(),
                      entry.at("newsNo").get<int>(),
                      texts(entry.at("title")),
                      {},
                      entry.at("startDate").get<std::string>(),
                      entry.at("endDate").get<std::string>()};
        const Json& body = entry.at("paragraphs");
        if (!body.is_array() || body.size() != 3) throw std::runtime_error("news paragraphs need three languages");
        // The number of paragraphs may differ from one language to another; only the three outer
        // lists are required.
        for (std::size_t at = 0; at < 3; ++at) item.paragraphs[at] = body[at].get<std::vector<std::string>>();
        if (!isDate(item.startDate) || !isDate(item.endDate)) throw std::runtime_error("news dates are YYYY-MM-DD");
        news.push_back(std::move(item));
    }
    requireRisingIds(news, 1, "news");
    return news;
}

BossRoster readBoss(const Json& json) {
    BossRoster boss{json.at("alwaysUp").get<bool>(), json.at("minutesEach").get<int>(),
                    json.at("cards").get<std::vector<int>>(), json.at("levels").get<std::vector<int>>()};
    // challengeBoss divides by the minutes and draws from both lists, so zero minutes or an empty
    // list must not get past here. The check also has to precede the search for the lowest level,
    // which dereferences its result and would have nothing to point at in an empty list.
    if (boss.minutesEach < 1 || boss.cards.empty() || boss.levels.empty()) {
        throw std::runtime_error("the boss roster needs cards, levels and a time of at least a minute");
    }
    // A level-1 boss has no health at all.
    if (*std::min_element(boss.levels.begin(), boss.levels.end()) < 2) {
        throw std::runtime_error("boss levels start at 2");
    }
    return boss;
}

/// Finds the card records wherever the catalogue file nests them.
void collectCards(const Json& json, std::map<int, CardBase>& cards) {
    if (json.is_object()) {
        const auto id = json.find("id");
        // An object counts as a card when it has a text id starting with "c" and all three base
        // figures. The contains tests must come before the figures are read with [], which on a
        // const object requires the key to exist.
        if (id != json.end() && id->is_string() && id->get_ref<const std::string&>().starts_with("c") &&
            json.contains("bVitality") && json.contains("bPower") && json.contains("bAgility")) {
            const std::string& text = id->get_ref<const std::string&>();
            const int number = std::atoi(text.c_str() + 1);
            // atoi stops at the first character that is no digit, so the number is written back
            // and compared: "c12" passes, while "c12x" and "c012" both read as 12 and fail.
            if (number > 0 && text == "c" + std::to_string(number)) {
                // try_emplace keeps the first record found for a number; later duplicates are
                // ignored.
                cards.try_emplace(number, CardBase{text, json["bVitality"].get<int>(), json["bPower"].get<int>(),
                                                   json["bAgility"].get<int>(), json.value("racetype", 0)});
            }
            // A card-shaped object is not searched for further cards inside it, even when its
            // number was refused.
            return;
        }
    }
    // Objects and arrays are both walked, an object by its values; plain values end the recursion.
    if (json.is_structured()) {
        for (const Json& child : json) collectCards(child, cards);
    }
}

}  // namespace

Content loadContent(const std::filesystem::path& dataFolder) {
    const std::filesystem::path folder = dataFolder / "server";
    Content content;
    try {
        const Json versions = readJson(folder / "versions.json");
        content.applicationVersions = versions.at("application").get<std::map<std::string, int, std::less<>>>();
        content.capsuleChances = readJson(folder / "capsule.json").at("chances").get<std::vector<int>>();
        if (std::any_of(content.capsuleChances.begin(), content.capsuleChances.end(),
                        [](int chance) { return chance < 0 || chance > 100; })) {
            throw std::runtime_error("capsule chances are whole percentages");
        }
        content.mails = readMails(readJson(folder / "mail.json"));
        content.news = readNews(readJson(folder / "news.json"));
        content.boss = readBoss(readJson(folder / "boss.json"));
        const Json rivals = readJson(folder / "rivals.json");
        content.rivals = {rivals.at("count").get<int>(), rivals.at("adjectives").get<std::vector<std::string>>(),
                          rivals.at("nouns").get<std::vector<std::string>>(),
                          rivals.at("cards").get<std::vector<int>>()};
    } catch (const Json::exception& error) {
        // Json::exception does not derive from std::runtime_error, so without this conversion it
        // would slip past the handler in openState. The runtime_errors of the readers pass through
        // unchanged.
        throw std::runtime_error("the server content in " + folder.string() + " is malformed: " + error.what());
    }
    const std::filesystem::path catalogue = dataFolder / "gameDataSet" / "card.json";
    // The catalogue is optional: without the file, cards stays empty and loading succeeds. A file
    // that exists but cannot be parsed still stops the load.
    if (std::filesystem::exists(catalogue)) {
        try {
            collectCards(readJson(catalogue), content.cards);
        } catch (const Json::exception& error) {
            throw std::runtime_error(catalogue.string() + " is malformed: " + error.what());
        }
    }
    return content;
}

}  // namespace fivefold::server
