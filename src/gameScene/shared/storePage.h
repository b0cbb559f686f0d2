#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gameScene/shared/gameSettings.h"

namespace fivefold {

class GameContext;

/// The address of this game's page in the store of a platform key ("ios", "android", "windows"): the Apple store
/// by `appleStoreId`, the Android store by `androidPackage`, which also lists the game in the other Android stores
/// a device has ("google", "amazon", "nook"). Nothing when the build names no identifier for that store, or one
/// that is not of the store's form (digits; a dotted package name), and for a platform without a store.
std::optional<std::string> storePageUrl(const GameSettings& settings, std::string_view platformKey);
/// Opens this device's store page, or says that the build names none or that the device cannot open it.
void openStorePage(GameContext& context);

}  // namespace fivefold
