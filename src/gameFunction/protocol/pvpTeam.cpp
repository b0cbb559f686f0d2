/*
 * Translates PvP teams, server records and rankings between JSON text and the game's structs. Text
 * being read first passes the limits of decodeOutsideJson, then each field passes a type and range
 * check. A bad card only empties its position, while a bad id, name, level or score refuses a
 * single team. Ranking rows get the same strict reading first and fall back to whatever is
 * readable, so that no row is lost. Writing lays a card's fields over its stored entry, if it has
 * one.
 */
#include "gameFunction/protocol/pvpTeam.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/utf8.h"
#include "gameFunction/protocol/outsideJson.h"

namespace fivefold {
namespace {

using Json = nlohmann::json;

// These bounds all fit an int, so the narrowing casts after whole() lose nothing, and two stats of
// 1,000,000 can still be added as ints in decodeCard.
constexpr std::int64_t largestCount = 1'000'000'000;
constexpr int largestStat = 1'000'000;
constexpr int largestScore = 10'000'000;
constexpr int largestLevel = 100;

/// A whole number within bounds; JSON numbers written as 12.0 count as whole.
std::optional<std::int64_t> whole(const Json& object, const char* key, std::int64_t low, std::int64_t high) {
    const auto field = object.find(key);
    if (field == object.end() || !field->is_number()) return std::nullopt;
    std::int64_t value = 0;
    if (field->is_number_float()) {
        const double number = field->get<double>();
        // The range is tested before the cast, since converting a double too large for the integer
        // type is undefined. The negated form also refuses NaN.
        if (!(number >= static_cast<double>(low) && number <= static_cast<double>(high))) return std::nullopt;
        value = static_cast<std::int64_t>(number);
        // 12.0 becomes 12 and compares equal; 12.5 also becomes 12, differs and is refused.
        if (static_cast<double>(value) != number) return std::nullopt;
    } else if (field->is_number_unsigned()) {
        // Compared as unsigned first: 18446744073709551615 read as a signed number would turn into
        // -1. This relies on `high` not being negative.
        if (field->get<std::uint64_t>() > static_cast<std::uint64_t>(high)) return std::nullopt;
        value = field->get<std::int64_t>();
    } else {
        value = field->get<std::int64_t>();
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

// Accepts the prefix followed by one to four digits without a leading zero: "c12" and "c9999"
// pass, "c0", "c012" and "c12345" do not. With the prefix "c", "csp5" fails too, because "sp5" is
// not all digits.
bool familyId(std::string_view text, std::string_view prefix) {
    if (text.size() <= prefix.size() || text.size() > prefix.size() + 4 || !text.starts_with(prefix)) return false;
    const std::string_view digits = text.substr(prefix.size());
    if (digits[0] == '0') return false;
    return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// All or nothing: one missing or bad field refuses the card, and decodeSlots then leaves its
// position empty. `entry` stays empty, as it belongs to the player's own cards.
std::optional<PvpCard> decodeCard(const Json& entry, const CardKnown& known) {
    if (!entry.is_object()) return std::nullopt;
    PvpCard card;
    const auto id = entry.find("id");
    if (id == entry.end() || !id->is_string() || !familyId(id->get_ref<const std::string&>(), "c")) return std::nullopt;
    card.id = id->get<std::string>();
    // An empty `known` tests as false, so without a catalogue the form of the id alone decides.
    if (known && !known(card.id)) return std::nullopt;
    struct Field {
        const char* key;
        int PvpCard::*target;
        int low, high;
    };
    // Each row ties a JSON key to the member it fills and its bounds, so a further plain int field
    // needs only a row here. `lv` is read separately because its upper bound comes from another
    // field.
    static constexpr Field fields[] = {
        {"bVitality", &PvpCard::bVitality, 0, largestStat}, {"bPower", &PvpCard::bPower, 0, largestStat},
        {"bAgility", &PvpCard::bAgility, 0, largestStat},   {"maxLv", &PvpCard::maxLv, 1, largestLevel},
        {"posId", &PvpCard::posId, 1, largestStat},         {"hpPlus", &PvpCard::hpPlus, 0, largestStat},
        {"powPlus", &PvpCard::powPlus, 0, largestStat},     {"vitPlus", &PvpCard::vitPlus, 0, largestStat},
        {"agiPlus", &PvpCard::agiPlus, 0, largestStat},     {"atkPlus", &PvpCard::atkPlus, 0, largestStat},
        {"avoidPlus", &PvpCard::avoidPlus, 0, largestStat}, {"critPlus", &PvpCard::critPlus, 0, largestStat},
        {"hitPlus", &PvpCard::hitPlus, 0, largestStat},
    };
    for (const Field& field : fields) {
        const auto value = whole(entry, field.key, field.low, field.high);
        if (!value) return std::nullopt;
        card.*field.target = static_cast<int>(*value);
    }
    // The loop above has already filled maxLv, so this must stay after it. With maxLv 60, level 60
    // passes and 61 refuses the card.
    const auto lv = whole(entry, "lv", 1, card.maxLv);
    const auto expValue = whole(entry, "expValue", 0, largestCount);
    const auto maxExp = whole(entry, "maxExp", 0, largestCount);
    const auto nextLvExp = whole(entry, "nextLvExp", 0, largestCount);
    if (!lv || !expValue || !maxExp || !nextLvExp) return std::nullopt;
    // VIT above 0 keeps the stat shares finite and the card's HP above 0.
    if (card.bVitality + card.vitPlus <= 0) return std::nullopt;
    card.lv = static_cast<int>(*lv);
    card.expValue = *expValue;
    card.maxExp = *maxExp;
    card.nextLvExp = *nextLvExp;
    // A missing or null possession means none is equipped; one that is present but malformed
    // refuses the whole card.
    if (const auto csp = entry.find("csp"); csp != entry.end() && !csp->is_null()) {
        if (!csp->is_string() || !familyId(csp->get_ref<const std::string&>(), "csp")) return std::nullopt;
        card.csp = csp->get<std::string>();
    }
    return card;
}

/// The positions arrive as an array, or as an object keyed "1" to "5" when some were left out. A position that
/// holds no good card (-1, null, another player's bad upload) is empty.
bool decodeSlots(const Json& team, PvpTeam& out, const CardKnown& known) {
    // An array of three fills the first three positions and leaves the last two empty; more than
    // five entries refuse the team.
    if (team.is_array()) {
        if (team.size() > PvpTeam::slots) return false;
        for (std::size_t at = 0; at < team.size(); ++at) out.team[at] = decodeCard(team[at], known);
        return true;
    }
    if (!team.is_object()) return false;
    for (const auto& [key, value] : team.items()) {
        if (key.size() != 1 || key[0] < '1' || key[0] > '5') return false;
        // Key "3" fills index 2. A refusal at a later key leaves earlier positions filled, so a
        // caller must drop `out` when this returns false.
        out.team[static_cast<std::size_t>(key[0] - '1')] = decodeCard(value, known);
    }
    return true;
}

// Reads a record strictly. The team is built in a local value and returned only when every part
// has passed, so positions filled before a failure are not seen by the caller.
std::optional<PvpTeam> decodeTeamJson(const Json& record, const CardKnown& known) {
    if (!record.is_object() || !record.contains("info") || !record["info"].is_object()) return std::nullopt;
    const Json& info = record["info"];
    PvpTeam team;
    const auto id = info.find("id");
    const auto name = info.find("name");
    if (id == info.end() || !id->is_string() || !validAccountId(id->get_ref<const std::string&>())) return std::nullopt;
    if (name == info.end() || !name->is_string()) return std::nullopt;
    const auto lv = whole(info, "lv", 1, largestLevel);
    const auto score = whole(info, "score", 0, largestScore);
    const auto slots = info.find("team");
    // The test against end() must come before decodeSlots, which dereferences the iterator.
    if (!lv || !score || slots == info.end() || !decodeSlots(*slots, team, known)) return std::nullopt;
    team.id = id->get<std::string>();
    // The whole text was valid UTF-8; a long name is cut to what the views fit.
    team.name = utf8::prefix(name->get_ref<const std::string&>(), PvpTeam::longestName);
    team.lv = static_cast<int>(*lv);
    team.score = static_cast<int>(*score);
    return team;
}

/// What can be read of a ranking row that is not a whole team record: its name, level, score, account id and
/// cards, each where it is well formed; the rest stays at its empty value.
PvpTeam readableRow(const Json& record, const CardKnown& known) {
    PvpTeam team;
    // A record that is no object yields end(), so the next line returns the empty team without
    // looking inside.
    const auto info = record.is_object() ? record.find("info") : record.end();
    if (info == record.end() || !info->is_object()) return team;
    if (const auto id = info->find("id");
        id != info->end() && id->is_string() && validAccountId(id->get_ref<const std::string&>())) {
        team.id = id->get<std::string>();
    }
    if (const auto name = info->find("name"); name != info->end() && name->is_string()) {
        team.name = utf8::prefix(name->get_ref<const std::string&>(), PvpTeam::longestName);
    }
    if (const auto lv = whole(*info, "lv", 1, largestLevel)) team.lv = static_cast<int>(*lv);
    if (const auto score = whole(*info, "score", 0, largestScore)) team.score = static_cast<int>(*score);
    if (const auto slots = info->find("team"); slots != info->end()) {
        // Decoded into a separate team, because decodeSlots may fill some positions before it
        // refuses: with the keys "1" and "7", the first card is already in place when "7" fails.
        PvpTeam cards;
        if (decodeSlots(*slots, cards, known)) team.team = cards.team;
    }
    return team;
}

Json cardJson(const PvpCard& card) {
    Json entry = Json::object();
    // The stored entry is the base, so keys that PvpCard has no member for are sent along. Text
    // that does not parse to an object is ignored, and the card is then written from its fields
    // alone.
    if (!card.entry.empty()) {
        if (auto whole = Json::parse(card.entry, nullptr, false); whole.is_object()) entry = std::move(whole);
    }
    // Overwrites equal keys and keeps the others: an entry with lv 3 under a card with lv 5 is
    // sent with lv 5.
    entry.update({
        {"id", card.id},
        {"bVitality", card.bVitality},
        {"bPower", card.bPower},
        {"bAgility", card.bAgility},
        {"lv", card.lv},
        {"posId", card.posId},
        {"maxLv", card.maxLv},
        {"expValue", card.expValue},
        {"maxExp", card.maxExp},
        {"nextLvExp", card.nextLvExp},
        {"hpPlus", card.hpPlus},
        {"powPlus", card.powPlus},
        {"vitPlus", card.vitPlus},
        {"agiPlus", card.agiPlus},
        {"atkPlus", card.atkPlus},
        {"avoidPlus", card.avoidPlus},
        {"critPlus", card.critPlus},
        {"hitPlus", card.hitPlus},
    });
    if (card.csp) {
        entry["csp"] = *card.csp;
    } else {
        // The stored entry may still name a possession that the card no longer has.
        entry.erase("csp");
    }
    return entry;
}

// Whole answers and the record texts nested in ranking rows both come through here, so they meet
// the same default limits.
std::optional<Json> parse(std::string_view text) {
    return decodeOutsideJson(text);
}

}  // namespace

bool validAccountId(std::string_view id) {
    // The empty text needs its own test, since all_of is true for an empty range.
    if (id.empty() || id.size() > 40) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// The result is empty for a team without cards; encodePvpTeam then leaves out the "head" key.
std::string PvpTeam::head() const {
    for (const auto& slot : team) {
        if (slot) return slot->id;
    }
    return {};
}

std::optional<PvpTeam> decodePvpTeam(std::string_view text, const CardKnown& known) {
    if (!utf8::valid(text)) return std::nullopt;
    const auto json = parse(text);
    if (!json) return std::nullopt;
    return decodeTeamJson(*json, known);
}

std::string encodePvpTeam(const PvpTeam& team) {
    Json slots = Json::array();
    for (std::size_t at = 0; at < PvpTeam::slots; ++at) {
        const auto& slot = team.team[at];
        // Five entries are written in any case: a card as an object, a missing card as null and a
        // plain gap as -1. Reading turns both null and -1 into an empty position, so `missing`
        // does not survive a round trip.
        slots.push_back(slot ? cardJson(*slot) : team.missing[at] ? Json() : Json(-1));
    }
    Json info = {
        {"id", team.id}, {"name", team.name}, {"lv", team.lv}, {"team", std::move(slots)}, {"score", team.score}};
    if (const std::string head = team.head(); !head.empty()) info["head"] = head;
    // dump throws on strings that are not valid UTF-8, so the id, the name and the card texts must
    // be valid before they get here.
    return Json{{"info", std::move(info)}}.dump();
}

// Uses the checks of decodePvpRefresh, but turns absent counts into 0. Use decodePvpRefresh where
// absent and zero must be told apart.
std::optional<ServerPvpRecord> decodePvpRecord(std::string_view text) {
    const auto answer = decodePvpRefresh(text);
    if (!answer) return std::nullopt;
    return ServerPvpRecord{answer->win.value_or(0), answer->lose.value_or(0), answer->score.value_or(0),
                           answer->lastLose};
}

std::optional<PvpRefreshAnswer> decodePvpRefresh(std::string_view text) {
    const auto json = parse(text);
    if (!json || !json->is_object()) return std::nullopt;
    PvpRefreshAnswer record;
    // Missing counts stay absent, filled when the next match begins; present ones must be in range.
    const auto count = [&json](const char* key, std::optional<int>& target) {
        // Only a missing key counts as absent. A null count is present but no number, so it
        // refuses the answer, unlike a null lastLose.
        if (!json->contains(key)) return true;
        const auto value = whole(*json, key, 0, largestScore);
        if (value) target = static_cast<int>(*value);
        return value.has_value();
    };
    if (!count("win", record.win) || !count("lose", record.lose) || !count("score", record.score)) {
        return std::nullopt;
    }
    if (const auto lastLose = json->find("lastLose"); lastLose != json->end() && !lastLose->is_null()) {
        if (!lastLose->is_string()) return std::nullopt;
        // Any text: it only travels back as a form value, which encodes it.
        record.lastLose = lastLose->get<std::string>();
    }
    return record;
}

std::string encodePvpRecord(const ServerPvpRecord& record) {
    return Json{{"win", record.win}, {"lose", record.lose}, {"score", record.score}, {"lastLose", record.lastLose}}
        .dump();
}

// The array is decoded once, and each row is a string holding a record text that is decoded again.
// Row i of the result is row i of the answer, so callers can take the rank from the index.
std::optional<std::vector<PvpTeam>> decodeRanking(std::string_view text, const CardKnown& known) {
    // A byte that belongs to no character costs that character only, not the whole answer.
    const auto json = parse(utf8::valid(text) ? std::string(text) : utf8::encode(utf8::decode(text)));
    if (!json || !json->is_array()) return std::nullopt;
    std::vector<PvpTeam> rows;
    rows.reserve(json->size());
    for (const Json& row : *json) {
        // One player's broken upload costs what cannot be read of that row only: every row keeps its rank.
        const auto record = row.is_string() ? parse(row.get_ref<const std::string&>()) : std::nullopt;
        auto team = record ? decodeTeamJson(*record, known) : std::nullopt;
        // Three outcomes: the whole team, the readable parts of a record that failed the strict
        // reading, or an empty team when the row is no string or its text does not decode.
        rows.push_back(team ? std::move(*team) : record ? readableRow(*record, known) : PvpTeam{});
    }
    return rows;
}

// Each text becomes a JSON string with its quotes escaped, not a nested object; decodeRanking
// expects this double encoding.
std::string encodeRanking(const std::vector<std::string>& teamTexts) {
    return Json(teamTexts).dump();
}

}  // namespace fivefold
