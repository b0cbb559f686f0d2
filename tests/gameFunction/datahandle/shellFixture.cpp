/*
 * Fills the fixture's records and files with one signed-in account, and splits sent form bodies
 * back into ordered pairs for comparison.
 */
#include "shellFixture.h"

#include "gameFunction/protocol/form.h"

namespace fivefold::test {

std::string FakeHttp::lastPath() const {
    // Otherwise back() would be called on an empty vector.
    if (sent.empty()) return "";
    return sent.back().url.substr(serverUrl.size());
}

Player& Shell::signIn() {
    Player player;
    player.id = "u1";
    player.pwd = "pw1";
    player.stamintime = seconds(clock.now());
    player.teaching = false;
    records.player = player;
    records.account = {"u1", "pw1"};
    saved.saveAccount(records.account);
    saved.savePlayer(player);
    saved.playerSent(saved.playerChanges());  // The server holds this record.
    return *records.player;
}

std::vector<std::pair<std::string, std::string>> Shell::fields(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t at = 0;
    while (at <= body.size()) {
        // The last pair has no & after it; min turns npos into the body's length.
        const std::size_t end = std::min(body.find('&', at), body.size());
        const std::string pair = body.substr(at, end - at);
        const std::size_t equals = pair.find('=');
        if (!pair.empty() && equals != std::string::npos) {
            // Parsing pair by pair keeps the order and any repeated keys.
            const auto decoded = Form::parse(pair);
            const std::string key = pair.substr(0, equals);
            out.emplace_back(key, decoded ? std::string(decoded->get(key).value_or("")) : "");
        }
        at = end + 1;
    }
    return out;
}

}  // namespace fivefold::test
