/*
 * Answers the calls about application and asset versions, capsule chances, the current boss and
 * device tokens. The handlers check their form fields first and return `fail` for bad input;
 * GameServer runs them under the state's lock and inside a transaction that a `fail` rolls back.
 * Both asset calls go through offer, which refreshes the packages before looking up a version.
 */
#include <algorithm>
#include <chrono>
#include <set>

#include <nlohmann/json.hpp>

#include "gameFunction/protocol/answers.h"
#include "server/calls.h"

namespace fivefold::server {
namespace {

using Json = nlohmann::json;

// The largest signed 32-bit value, so that a version sent by a device stays in the range of the
// int it is compared with.
constexpr long long largestId = 2'147'483'647;
constexpr std::size_t longestToken = 512;

std::optional<AssetOffer> offer(ServerState& state, const Request& request, int language) {
    state.packages.refresh(state.db);
    const int version = state.packages.version(language);
    // Version 0 stands for a language without a package.
    if (version == 0) return std::nullopt;
    return AssetOffer{version, std::string(request.baseUrl) + "/packages/", Packages::fileName(language)};
}

}  // namespace

// An unknown platform key gets the same `fail` as a current device. With 5 on record, a device
// sending 4 is answered "5", and one sending 5 or 6 gets `fail`.
std::string getAppVersion(ServerState& state, const Request& request) {
    const auto version = wholeNumber(request.form.get("ver"), 0, largestId);
    const auto device = request.form.get("device");
    if (!version || !device) return fail;
    const auto current = state.content.applicationVersions.find(*device);
    // "fail" tells the device that it is current.
    if (current == state.content.applicationVersions.end() || *version >= current->second) return fail;
    return std::to_string(current->second);
}

std::string getAssetVersion(ServerState& state, const Request& request) {
    const auto version = wholeNumber(request.form.get("ver"), 0, largestId);
    const auto language = wholeNumber(request.form.get("lan"), 1, Packages::languages);
    if (!version || !language) return fail;
    const auto package = offer(state, request, static_cast<int>(*language));
    // "fail" tells the device that its assets are current; without a package there is nothing newer to offer.
    if (!package || *version >= package->version) return fail;
    return encodeAssetOffer(*package);
}

std::string changeLanguage(ServerState& state, const Request& request) {
    const auto language = wholeNumber(request.form.get("lan"), 1, Packages::languages);
    if (!language) return fail;
    // No version is compared here, so the package is offered whatever the device already holds.
    const auto package = offer(state, request, static_cast<int>(*language));
    return package ? encodeAssetOffer(*package) : fail;
}

std::string getCardChances(ServerState& state, const Request&) {
    return Json(state.content.capsuleChances).dump();
}

std::string challengeBoss(ServerState& state, const Request&) {
    const BossRoster& boss = state.content.boss;
    // "no" differs from `fail`, so it reaches the game as an answer and the transaction commits.
    if (!boss.alwaysUp) return "no";
    // Everyone meets the same boss until its time is up.
    const long long slot = state.clock.now().time_since_epoch().count() / (boss.minutesEach * 60LL);
    // The time slot is the only seed, so no draw needs storing. At 60 minutes the divisor is 3600,
    // and counts from 7200 to 10799 all give slot 2. The card must stay drawn before the level, or
    // the same slot would give another pair.
    SeededRandom draw(static_cast<std::uint64_t>(slot));
    const int card = draw.pick(boss.cards);
    const int level = draw.pick(boss.levels);
    return std::to_string(card) + "," + std::to_string(level);
}

std::string subscribeDevice(ServerState& state, const Request& request) {
    const auto token = request.form.get("token");
    const auto type = wholeNumber(request.form.get("deviceType"), 1, 2);
    if (!token || token->empty() || token->size() > longestToken || !type) return fail;
    // Leaves printable ASCII without the space. Bytes above 127 fail one of the two tests whether
    // char is signed or not.
    if (!std::all_of(token->begin(), token->end(), [](char c) { return c > ' ' && c < 127; })) return fail;
    // The token is the primary key, so subscribing again replaces its row and keeps the latest
    // device type.
    SQLite::Statement write(state.db, "INSERT OR REPLACE INTO devices (token, deviceType) VALUES (?, ?)");
    write.bind(1, std::string(*token));
    write.bind(2, static_cast<int>(*type));
    write.exec();
    return "ok";
}

}  // namespace fivefold::server
