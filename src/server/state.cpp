/*
 * Builds the state that calls share and answers what they ask before acting: whether a request
 * code fits, how a password stands, whether an account exists, whether a number is in bounds.
 * Passwords are compared as SHA-256 digests, request codes as MD5 digests of the value followed by
 * the suffix. The queries here only read.
 */
#include "server/state.h"

#include <algorithm>
#include <charconv>

#include "server/secrets.h"

namespace fivefold::server {
namespace {

std::uint64_t secureSeed() {
    std::uint64_t seed = 0;
    // Folds the characters in base 36 by their character codes: "AB" would give 65 * 36 + 66 =
    // 2406.
    for (const char c : secureText(12, upperAndDigits)) seed = seed * 36 + static_cast<std::uint64_t>(c);
    return seed;
}

}  // namespace

// The clock is held by reference and must outlive the state. A drawSeed of 0 counts as given,
// since the optional is tested and not its value.
ServerState::ServerState(SQLite::Database db, Content content, std::string suffix, const Clock& clock,
                         Packages packages, std::optional<std::uint64_t> drawSeed)
    : db(std::move(db)),
      content(std::move(content)),
      suffix(std::move(suffix)),
      clock(clock),
      random(drawSeed ? *drawSeed : secureSeed()),
      packages(std::move(packages)) {}

bool validCode(const ServerState& state, std::string_view value, std::string_view code) {
    std::string lower(code);
    // md5Hex writes lower case, so capitals A to F in the caller's code are lowered before the
    // exact comparison.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'F' ? c + 32 : c; });
    std::string text(value);
    text += state.suffix;
    return sameSecret(md5Hex(text), lower);
}

bool validNonce(const ServerState& state, const Form& form, std::string_view nonceKey) {
    const auto nonce = form.get(nonceKey);
    const auto code = form.get("code");
    if (!nonce || !code || nonce->empty() || nonce->size() > 64) return false;
    if (!std::all_of(nonce->begin(), nonce->end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return false;
    return validCode(state, *nonce, *code);
}

Standing passwordStanding(ServerState& state, std::string_view id, std::string_view pwd) {
    const std::string digest = sha256Hex(pwd);
    SQLite::Statement current(state.db, "SELECT pwdDigest FROM accounts WHERE id = ? AND pwdDigest IS NOT NULL");
    current.bind(1, std::string(id));
    // An account without a password digest ends here too, so its former passwords are not
    // consulted.
    if (!current.executeStep()) return Standing::unknown;
    if (sameSecret(current.getColumn(0).getString(), digest)) return Standing::current;
    SQLite::Statement former(state.db, "SELECT 1 FROM formerPasswords WHERE id = ? AND pwdDigest = ?");
    former.bind(1, std::string(id));
    former.bind(2, digest);
    return former.executeStep() ? Standing::moved : Standing::unknown;
}

bool accountExists(ServerState& state, std::string_view id) {
    SQLite::Statement query(state.db, "SELECT 1 FROM accounts WHERE id = ? AND pwdDigest IS NOT NULL");
    query.bind(1, std::string(id));
    return query.executeStep();
}

std::optional<long long> wholeNumber(std::optional<std::string_view> text, long long low, long long high) {
    if (!text || text->empty()) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars stops at the first character that doesn't fit and reports overflow, so "12x",
    // "+5" and " 5" are refused, while "-5" passes if low allows it.
    if (error != std::errc{} || end != text->data() + text->size() || value < low || value > high) return std::nullopt;
    return value;
}

int accountLanguage(ServerState& state, std::string_view id) {
    SQLite::Statement query(state.db, "SELECT language FROM accounts WHERE id = ?");
    query.bind(1, std::string(id));
    return query.executeStep() ? query.getColumn(0).getInt() : 3;
}

}  // namespace fivefold::server
