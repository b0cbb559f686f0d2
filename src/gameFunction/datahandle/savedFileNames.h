#pragma once

#include <string_view>

#include "engine/ports/fileStore.h"

namespace fivefold {

namespace savedFile {
inline constexpr std::string_view player = "player.json";
inline constexpr std::string_view account = "account.json";
inline constexpr std::string_view playerName = "pname.json";
inline constexpr std::string_view version = "version.json";
inline constexpr std::string_view audioSet = "audioSet.json";
inline constexpr std::string_view status = "status.json";
inline constexpr std::string_view playerMail = "playerMail.json";
inline constexpr std::string_view playerNews = "playerNews.json";
inline constexpr std::string_view cardsChance = "cardsChance.json";
/// Present while "player.json" holds changes that the server has not acknowledged.
inline constexpr std::string_view unsent = "unsent.json";
}  // namespace savedFile

/// How a saved file is written: the files that hold the password are for their owner's eyes only, and the
/// account, which cannot be had again, is on the disk before the write returns.
WriteOptions savedFileOptions(std::string_view name);

/// Writes the whole text of a saved file with its options; false when it could not be written. An empty text is
/// never written.
bool writeSavedFile(FileStore& files, std::string_view name, std::string_view text);

}  // namespace fivefold
