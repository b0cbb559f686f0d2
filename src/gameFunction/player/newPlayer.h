#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// A new account's record: the start values, three "csp1", "mat16" and "mat9", and the card "c91".
/// `versionLanguage` is the language of the version record, when it holds one. Writing it is the caller's.
Player initializePlayer(std::string id, std::string pwd, UnixTime now, DeviceInfo device,
                        std::optional<Language> versionLanguage, const Catalogue& catalogue, const GameSet& gameSet);

/// Repairs a record at start. Only a record that holds an `id` is touched; the answer says whether it was, and
/// so whether the caller writes and uploads it.
bool playerDataCheck(Player& player, const DeviceInfo& device);

}  // namespace fivefold
