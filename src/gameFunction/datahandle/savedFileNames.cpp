/*
 * Derives write options from the file name: the account gets ownerOnly and sync, the player record
 * ownerOnly alone, other names neither.
 */
#include "gameFunction/datahandle/savedFileNames.h"

namespace fivefold {

WriteOptions savedFileOptions(std::string_view name) {
    const bool account = name == savedFile::account;
    return {.ownerOnly = account || name == savedFile::player, .sync = account};
}

bool writeSavedFile(FileStore& files, std::string_view name, std::string_view text) {
    if (text.empty()) return false;
    return files.write(name, text, savedFileOptions(name));
}

}  // namespace fivefold
