#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "gameFunction/protocol/form.h"
#include "server/content.h"
#include "server/packages.h"

namespace fivefold::server {

/// What one call sees of its request; every form value is valid UTF-8.
struct Request {
    const Form& form;
    std::string_view body;            ///< The form as it came, for digests.
    std::string_view baseUrl;         ///< "http://HOST:PORT" as the caller reached us.
    std::string_view acceptLanguage;  ///< The header, for pages.
};

/// Everything a call may read or change. Calls run one at a time under `lock`, each inside one transaction.
struct ServerState {
    /// The game draws take `drawSeed` where a run must repeat them, else a secure seed.
    ServerState(SQLite::Database db, Content content, std::string suffix, const Clock& clock, Packages packages,
                std::optional<std::uint64_t> drawSeed = {});

    SQLite::Database db;
    std::mutex lock;
    const Content content;
    const std::string suffix;
    const Clock& clock;
    SeededRandom random;  ///< Game draws only: opponents, rotation. Secrets come from secrets.h.
    Packages packages;
};

/// The answer of a refused call; it changes nothing.
inline const std::string fail = "fail";

/// Whether `code` is the request code of `value` with the server's suffix.
bool validCode(const ServerState& state, std::string_view value, std::string_view code);
/// A request nonce of capital letters with its request code; the form of every call that proves its origin.
bool validNonce(const ServerState& state, const Form& form, std::string_view nonceKey = "time");

enum class Standing { current, moved, unknown };
/// How `pwd` stands for account `id`: its password, a password it had before a transfer, or neither.
Standing passwordStanding(ServerState& state, std::string_view id, std::string_view pwd);
/// Whether `id` is a player's account; the computer rivals are not.
bool accountExists(ServerState& state, std::string_view id);

/// A whole number written in decimal, within bounds.
std::optional<long long> wholeNumber(std::optional<std::string_view> text, long long low, long long high);

/// The language code the account's record last named, 3 when none.
int accountLanguage(ServerState& state, std::string_view id);

}  // namespace fivefold::server
