// The saved files of the documents folder, as a damaged disk or an old version may leave them: none may crash
// the game, and what one reads must be written and read again the same.
#include "gameFunction/datahandle/savedFiles.h"

#include "fuzzTargets.h"
#include "gameFunction/datahandle/mailBox.h"
#include "gameFunction/datahandle/savedFileNames.h"
#include "gameFunction/datahandle/versionRecord.h"
#include "gameFunction/player/newPlayer.h"
#include "gameFunction/player/playerJson.h"
#include "support/memoryFileStore.h"

namespace fivefold::fuzz {

namespace {

void playerRecord(std::string_view text) {
    // The device's own file is repaired field by field; what is taken whole must read so too.
    const auto strict = readPlayer(text);
    auto player = readPlayer(text, FieldRepair::fieldByField);
    check(!strict || strict == player, "a sound record reads the same with repair");
    if (!player) return;
    check(player->mat1 >= 0 && player->mat2 >= 0 && player->mat3 >= 0, "no currency is negative");
    const std::string written = writePlayer(*player);
    check(readPlayer(written) == player, "a record comes back");
    // The repair at start works on whatever the file held.
    playerDataCheck(*player, DeviceInfo{});
    check(readPlayer(writePlayer(*player)) == player, "a repaired record comes back");
}

void ownedCard(std::string_view text) {
    const auto card = readOwnedCard(text);
    if (card) check(readOwnedCard(writeOwnedCard(*card)) == card, "a card comes back");
}

/// Loads the file, saves what it read and loads that again.
template <class Load, class Save>
void throughTheFolder(std::string_view name, std::string_view text, Load load, Save save) {
    test::MemoryFileStore files;
    files.files[std::string(name)] = text;
    const auto first = load(files);
    if (!first) return;
    check(save(files, *first), "what was read can be written");
    check(load(files) == first, "a saved file comes back");
}

void savedFile(unsigned char which, std::string_view text) {
    switch (which % 7) {
        case 0: return throughTheFolder(savedFile::playerMail, text, loadMailBox, saveMailBox);
        case 1: return throughTheFolder(savedFile::playerNews, text, loadNewsList, saveNewsList);
        case 2: return throughTheFolder(savedFile::version, text, loadVersionRecord, saveVersionRecord);
        case 3:
            return throughTheFolder(
                savedFile::account, text, [](FileStore& files) { return SavedFiles(files).loadAccount(); },
                [](FileStore& files, const Account& account) { return SavedFiles(files).saveAccount(account); });
        case 4:
            return throughTheFolder(
                savedFile::playerName, text,
                [](FileStore& files) {
                    auto name = SavedFiles(files).loadPlayerName();
                    check(!name || *name == playerNameOf(*name), "a name is kept whole characters and short");
                    return name;
                },
                [](FileStore& files, const std::string& name) { return SavedFiles(files).savePlayerName(name); });
        case 5:
            return throughTheFolder(
                savedFile::audioSet, text, [](FileStore& files) { return SavedFiles(files).loadAudioSet(); },
                [](FileStore& files, const AudioSet& audio) { return SavedFiles(files).saveAudioSet(audio); });
        default:
            return throughTheFolder(
                savedFile::status, text, [](FileStore& files) { return SavedFiles(files).loadStatus(); },
                [](FileStore& files, const std::string& page) { return SavedFiles(files).saveStatus(page); });
    }
}

}  // namespace

void savedFiles(std::string_view input) {
    if (input.empty()) return;
    const auto which = static_cast<unsigned char>(input[0]);
    const std::string_view text = input.substr(1);
    if (which % 4 == 0) return playerRecord(text);
    if (which % 4 == 1) return ownedCard(text);
    savedFile(static_cast<unsigned char>(which / 4), text);
}

}  // namespace fivefold::fuzz
