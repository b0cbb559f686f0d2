/*
 * Answers the app's calls about accounts: opening one, reading and saving its record, and setting
 * or getting the player's name. Each handler takes its fields from the form and returns plain
 * text, with `fail` for input it turns down before anything is written. Stored records carry
 * neither password nor PvP numbers: `saveFromApp` strips them and `recordForDevice` puts them back
 * for the device.
 */
#include <nlohmann/json.hpp>

#include "engine/core/utf8.h"
#include "gameFunction/protocol/answers.h"
#include "gameFunction/protocol/outsideJson.h"
#include "gameFunction/protocol/pvpTeam.h"
#include "server/calls.h"
#include "server/secrets.h"

namespace fivefold::server {
namespace {

using Json = nlohmann::json;

constexpr std::size_t idLength = 12;
constexpr std::size_t passwordLength = 32;

std::string newAccount(ServerState& state) {
    std::string id;
    // Drawn again until no account has the id.
    do id = secureText(idLength, upperAndDigits);
    while (accountExists(state, id));
    const std::string pwd = secureText(passwordLength, lettersAndDigits);
    SQLite::Statement insert(state.db, "INSERT INTO accounts (id, pwdDigest) VALUES (?, ?)");
    insert.bind(1, id);
    // Only the digest is stored, so the password cannot be read back from the table later; this
    // answer has to deliver it.
    insert.bind(2, sha256Hex(pwd));
    insert.exec();
    return encodeNewAccount(id, pwd);
}

bool validStage(std::string_view stage) {
    // One letter, `m` or `s`, and two or three digits: "m12" and "s123" pass, "m1" and "x12" do
    // not.
    if (stage.size() < 3 || stage.size() > 4 || (stage[0] != 'm' && stage[0] != 's')) return false;
    return stage.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
}

/// The language code a record names, when it names one.
std::optional<int> recordLanguage(const Json& record) {
    const auto language = record.find("language");
    if (language == record.end() || !language->is_object()) return std::nullopt;
    const auto set = language->find("set");
    if (set == language->end() || !set->is_number_integer()) return std::nullopt;
    const int code = set->get<int>();
    // A code outside 1 to 3 counts as none, so the caller falls back on the account's language.
    return code >= 1 && code <= 3 ? std::optional(code) : std::nullopt;
}

}  // namespace

std::optional<std::string> recordForDevice(ServerState& state, std::string_view id, std::string_view pwd) {
    SQLite::Statement query(state.db, "SELECT record, win, lose, score, lastLose FROM accounts WHERE id = ?");
    query.bind(1, std::string(id));
    // An unknown id and an account whose record is still null give the same empty result.
    if (!query.executeStep() || query.getColumn(0).isNull()) return std::nullopt;
    Json record = Json::parse(query.getColumn(0).getString());
    // The password comes from the caller, which must have checked it, since the table has just the
    // digest.
    record["pwd"] = pwd;
    record["pvp"] = Json::parse(encodePvpRecord({query.getColumn(1).getInt(), query.getColumn(2).getInt(),
                                                 query.getColumn(3).getInt(), query.getColumn(4).getString()}));
    return record.dump();
}

std::string readFromApp(ServerState& state, const Request& request) {
    const Form& form = request.form;
    if (!validNonce(state, form)) return fail;
    const auto id = form.get("id");
    const auto pwd = form.get("pwd");
    // Both fields or neither: one alone is refused, and neither asks for a new account.
    if (id.has_value() != pwd.has_value()) return fail;
    if (!id) return newAccount(state);
    if (passwordStanding(state, *id, *pwd) != Standing::current) return fail;
    // An account without a record yet is answered with an empty text, not with `fail`.
    return recordForDevice(state, *id, *pwd).value_or("");
}

std::string saveFromApp(ServerState& state, const Request& request) {
    const Form& form = request.form;
    const auto id = form.get("id");
    const auto pwd = form.get("pwd");
    const auto data = form.get("data");
    const auto code = form.get("code");
    const auto device = form.get("device");
    const auto stage = form.get("stage");
    if (!id || !pwd || !data || !code || !device || !validCode(state, *data, *code)) return fail;
    switch (passwordStanding(state, *id, *pwd)) {
        // A moved account gets an answer of its own here, while `readFromApp` gives `fail` for it.
        case Standing::moved: return "trans";
        case Standing::unknown: return fail;
        case Standing::current: break;
    }
    const auto application = state.content.applicationVersions.find(*device);
    // The device must have a known application version, which the answer needs; a stage may be
    // absent, but one that is sent must have the right form.
    if (application == state.content.applicationVersions.end() || (stage && !validStage(*stage))) return fail;

    auto decoded = decodeOutsideJson(*data);
    if (!decoded || !decoded->is_object()) return fail;
    Json& record = *decoded;
    const auto owner = record.find("id");
    // The record must name the account it is saved to, so one account's record cannot land in
    // another's row.
    if (owner == record.end() || !owner->is_string() || owner->get_ref<const std::string&>() != *id) return fail;
    // The password is kept as a digest only, and the PvP record is the server's own.
    record.erase("pwd");
    record.erase("pvp");
    const int language = recordLanguage(record).value_or(accountLanguage(state, *id));

    SQLite::Statement update(state.db, "UPDATE accounts SET record = ?, language = ? WHERE id = ?");
    update.bind(1, record.dump());
    update.bind(2, language);
    update.bind(3, std::string(*id));
    update.exec();
    // Refreshed after the update and before the version is read, so the answer takes this save
    // into account.
    state.packages.refresh(state.db);
    // The application version comes first, then the package version for the language, as in
    // "5,12".
    return std::to_string(application->second) + "," + std::to_string(state.packages.version(language));
}

std::string savePlayerName(ServerState& state, const Request& request) {
    const Form& form = request.form;
    const auto id = form.get("id");
    const auto name = form.get("name");
    if (!id || !name || !validNonce(state, form, "data") || !accountExists(state, *id)) return fail;
    // Counts decoded characters, not bytes: eight Chinese characters take 24 bytes but count as 8.
    if (utf8::decode(*name).size() > PvpTeam::longestName) return fail;
    SQLite::Statement update(state.db, "UPDATE accounts SET name = ? WHERE id = ?");
    update.bind(1, std::string(*name));
    update.bind(2, std::string(*id));
    update.exec();
    return "ok";
}

std::string getPlayerName(ServerState& state, const Request& request) {
    const auto id = request.form.get("id");
    if (!id) return fail;
    // An account without a password digest is treated like an unknown one.
    SQLite::Statement query(state.db, "SELECT name FROM accounts WHERE id = ? AND pwdDigest IS NOT NULL");
    query.bind(1, std::string(*id));
    return query.executeStep() ? query.getColumn(0).getString() : fail;
}

}  // namespace fivefold::server
