/*
 * Moves an account to another device in two calls. sendTransferCode, given the current password,
 * stores the digest of a fresh code with its expiry; receiveTransfer trades id and code for a new
 * password and files the old one under formerPasswords. From then on askTransferStatus answers
 * "del" to the old device, because passwordStanding finds its password there.
 */
#include <chrono>

#include "server/calls.h"
#include "server/secrets.h"

namespace fivefold::server {
namespace {

constexpr std::size_t codeLength = 10;
constexpr std::size_t passwordLength = 32;
/// How long a transfer code works once issued.
constexpr std::chrono::seconds codeLife = std::chrono::hours(24);

std::int64_t secondsNow(const ServerState& state) {
    // The count is added to codeLife in seconds, so the clock's time points must count whole
    // seconds.
    return state.clock.now().time_since_epoch().count();
}

}  // namespace

std::string askTransferStatus(ServerState& state, const Request& request) {
    const auto id = request.form.get("id");
    const auto pwd = request.form.get("pwd");
    if (!id || !pwd) return fail;
    switch (passwordStanding(state, *id, *pwd)) {
        case Standing::moved: return "del";
        case Standing::unknown: return fail;
        case Standing::current: return "ok";
    }
    return fail;
}

std::string sendTransferCode(ServerState& state, const Request& request) {
    const auto id = request.form.get("id");
    const auto pwd = request.form.get("pwd");
    if (!id || !pwd || !validNonce(state, request.form)) return fail;
    if (passwordStanding(state, *id, *pwd) != Standing::current) return fail;
    // The code is typed on the other device, so it keeps to capitals and digits; a new one replaces the last.
    const std::string code = secureText(codeLength, upperAndDigits);
    SQLite::Statement write(state.db, "INSERT OR REPLACE INTO transfers (id, codeDigest, expires) VALUES (?, ?, ?)");
    write.bind(1, std::string(*id));
    // Only the digest is stored; the plain code exists just in the answer.
    write.bind(2, sha256Hex(code));
    write.bind(3, static_cast<std::int64_t>(secondsNow(state) + codeLife.count()));
    write.exec();
    return code;
}

std::string receiveTransfer(ServerState& state, const Request& request) {
    const auto id = request.form.get("transfromID");
    const auto code = request.form.get("transfromNum");
    if (!id || !code || !validNonce(state, request.form)) return fail;
    const std::string account(*id);

    SQLite::Statement issued(state.db, "SELECT codeDigest, expires FROM transfers WHERE id = ?");
    issued.bind(1, account);
    // The code is dead at the expiry second itself: issued at 1000, it expires at 87400, works at
    // 87399 and fails at 87400.
    if (!issued.executeStep() || !sameSecret(issued.getColumn(0).getString(), sha256Hex(*code)) ||
        issued.getColumn(1).getInt64() <= secondsNow(state)) {
        return fail;
    }
    const std::string pwd = secureText(passwordLength, lettersAndDigits);
    // Fetched before the writes below, so a refusal here leaves the password and the code as they
    // were.
    const auto record = recordForDevice(state, account, pwd);
    if (!record) return fail;

    // The old device keeps its password only as a former one: it is told the account moved and can write no more.
    SQLite::Statement keep(state.db,
                           "INSERT OR IGNORE INTO formerPasswords (id, pwdDigest) "
                           "SELECT id, pwdDigest FROM accounts WHERE id = ?");
    keep.bind(1, account);
    keep.exec();
    // Must follow the copy above, which reads the digest from accounts; the other way round, the
    // new password would be filed as a former one.
    SQLite::Statement renew(state.db, "UPDATE accounts SET pwdDigest = ? WHERE id = ?");
    renew.bind(1, sha256Hex(pwd));
    renew.bind(2, account);
    renew.exec();
    // Removing the row makes the code good for one transfer.
    SQLite::Statement spend(state.db, "DELETE FROM transfers WHERE id = ?");
    spend.bind(1, account);
    spend.exec();
    return account + "_" + pwd + "_" + *record;
}

}  // namespace fivefold::server
