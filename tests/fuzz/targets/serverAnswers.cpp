// The decoders of what the game server answers, and the form bodies it reads: none may crash on any text, and
// what one decodes must come back the same through its encoder.
#include <variant>

#include "fuzzTargets.h"
#include "gameDataSet/catalogueLoader.h"
#include "gameFunction/boss/raidChallenge.h"
#include "gameFunction/datahandle/mailBox.h"
#include "gameFunction/player/playerJson.h"
#include "gameFunction/protocol/answers.h"
#include "gameFunction/protocol/form.h"
#include "gameFunction/protocol/pvpTeam.h"
#include "gameFunction/pvp/pvpLobby.h"
#include "support/folders.h"

namespace fivefold::fuzz {

namespace {

// The shipped tables are loaded on the first call and kept for the life of the process, so later
// inputs pay only for the decoding. If the load throws, the static stays unset and the next call
// tries again.
const Catalogue& catalogue() {
    static const Catalogue shipped = loadCatalogue(test::sourceFolder() / "data/gameDataSet");
    return shipped;
}

// Two of the answers get a check of their own here; what else decodes has only to be decoded
// without a crash.
void readAnswer(std::string_view text) {
    const auto answer = decodeReadAnswer(text);
    if (!answer) return;
    if (const auto* account = std::get_if<NewAccount>(&*answer)) {
        check(validAccountId(account->id) && validAccountId(account->pwd), "a new account has valid ids");
        const auto again = decodeReadAnswer(encodeNewAccount(account->id, account->pwd));
        // A null pointer stands both for a text that no longer decodes and for one that decodes as
        // another kind of answer, so the check below needs to test only the pointer before it
        // compares.
        const auto* same = again ? std::get_if<NewAccount>(&*again) : nullptr;
        check(same && same->id == account->id && same->pwd == account->pwd, "a new account comes back");
    }
    // A stored record is read as the saved one is.
    if (const auto* stored = std::get_if<StoredRecord>(&*answer)) {
        // The stored text need not be a player record, so one that doesn't read is accepted; only
        // what reads must survive being written.
        const auto player = readPlayer(stored->json);
        if (player) check(readPlayer(writePlayer(*player)) == player, "a stored record comes back");
    }
}

void saveAndCode(std::string_view text) {
    (void)decodeSaveAnswer(text);
    const auto code = decodeTransferCode(text);
    // No code at all is a fair result, but a decoded one has 1 to 40 bytes.
    check(!code || (!code->empty() && code->size() <= 40), "a transfer code is short");
}

void assetOffer(std::string_view text) {
    const auto offer = decodeAssetOffer(text);
    if (!offer) return;
    check(offer->version >= 0 && offer->file.find('/') == std::string::npos, "an offer names a plain file");
    const auto again = decodeAssetOffer(encodeAssetOffer(*offer));
    check(again && again->version == offer->version && again->baseUrl == offer->baseUrl && again->file == offer->file,
          "an asset offer comes back");
}

void pvpTeam(std::string_view text) {
    const auto team = decodePvpTeam(text);
    if (!team) return;
    check(validAccountId(team->id), "a team has a valid account id");
    // Both sides are optionals and the right one holds a team here, so a second decode that gives
    // nothing fails as well.
    check(decodePvpTeam(encodePvpTeam(*team)) == team, "a team comes back");
    (void)team->head();
}

void ranking(std::string_view text) {
    const auto teams = decodeRanking(text);
    if (!teams) return;
    std::vector<std::string> texts;
    // encodeRanking takes teams that are already encoded, so each one goes through encodePvpTeam
    // first.
    for (const PvpTeam& team : *teams) texts.push_back(encodePvpTeam(team));
    check(decodeRanking(encodeRanking(texts)) == teams, "a ranking comes back");
}

void pvpRecord(std::string_view text) {
    const auto record = decodePvpRecord(text);
    if (record) check(decodePvpRecord(encodePvpRecord(*record)) == record, "a PvP record comes back");
    Player player;
    // takePvpRecord writes into the player it is given, so this copy is the only way to see
    // whether a refusal left something half written.
    const Player before = player;
    if (!takePvpRecord(player, text)) check(player == before, "a refused PvP record changes nothing");
    // This runs after a refusal too, where the player is still the default one.
    check(readPlayer(writePlayer(player)) == player, "a record with the PvP record comes back");
}

void bossOffer(std::string_view text) {
    (void)decodeBossOffer(text);
    const auto boss = raidBossOf(text, catalogue());
    if (boss) {
        check(boss->level >= 1 && boss->level <= highestBossLevel &&
                  catalogue().getCharAttr(boss->card, Language::english),
              "a boss is a known card at a level in range");
    }
}

void form(std::string_view text) {
    const auto form = Form::parse(text);
    if (form) (void)form->allUtf8();
    // Any value travels whole through the encoding, its line feeds as CR LF.
    std::string expected;
    // Only the line feed is replaced and a carriage return before it stays, so "a\r\nb" is
    // expected back as "a\r\r\nb".
    for (const char c : text) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const auto parsed = Form::parse(FormBody().add("data", text).text());
    check(parsed && parsed->get("data") == expected, "a form field comes back");
}

// Both decoders get the same text, and one accepting it does not keep the other from running.
void mailAndNews(std::string_view text) {
    if (const auto mails = decodeMailAnswer(text)) {
        for (const ServerMail& mail : *mails) check(mail.id >= 0, "a mail id is not negative");
    }
    if (const auto news = decodeNewsAnswer(text)) {
        for (const ServerNews& entry : *news) check(entry.id >= 0, "a news id is not negative");
    }
}

}  // namespace

void serverAnswers(std::string_view input) {
    if (input.empty()) return;
    const std::string_view text = input.substr(1);
    // The cast matters for bytes above 127: 0x80 is 128 and picks case 8, while a signed char
    // would give -128 % 10 = -8 and land in the default branch. An input of one byte still runs,
    // with an empty text.
    switch (static_cast<unsigned char>(input[0]) % 10) {
        case 0: return readAnswer(text);
        case 1: return saveAndCode(text);
        case 2: return assetOffer(text);
        case 3: (void)decodeTakeOver(text); return;
        case 4: return bossOffer(text);
        case 5: return pvpTeam(text);
        case 6: return ranking(text);
        case 7: return pvpRecord(text);
        case 8: return form(text);
        default: return mailAndNews(text);
    }
}

}  // namespace fivefold::fuzz
