/*
 * Turns the build's store identifiers into a store address and opens it. An identifier is checked
 * for its form before it goes into an address, and whatever leaves no page to open ends in the
 * same notice.
 */
#include "gameScene/shared/storePage.h"

#include <algorithm>
#include <cctype>

#include "gameScene/shared/gameContext.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {
namespace {

// The empty test is needed because `std::all_of` is true for an empty range.
bool digitsOnly(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); });
}

/// Letters, digits and underscores in at least two dot-separated parts, each starting with a letter.
bool packageName(std::string_view id) {
    // True while the current part has no character yet: ".a" and "a..b" fail at a dot, "a." fails
    // after the loop, and "ab.c_1" passes with two parts.
    bool partStart = true;
    int parts = 1;
    for (const unsigned char c : id) {
        if (c == '.') {
            if (partStart) return false;
            partStart = true;
            ++parts;
            continue;
        }
        if (partStart ? !std::isalpha(c) : !(std::isalnum(c) || c == '_')) return false;
        partStart = false;
    }
    return !partStart && parts >= 2;
}

}  // namespace

std::optional<std::string> storePageUrl(const GameSettings& settings, std::string_view platformKey) {
    if (platformKey == "ios" && digitsOnly(settings.appleStoreId))
        return "https://apps.apple.com/app/id" + settings.appleStoreId;
    if (platformKey == "android" && packageName(settings.androidPackage))
        return "market://details?id=" + settings.androidPackage;
    return std::nullopt;
}

void openStorePage(GameContext& context) {
    const auto url = storePageUrl(context.settings, checkDeviceForAppVersion(context.platformName));
    // The order matters: `*url` is read only when there is an address.
    if (!url || !context.calls.openStore(*url)) context.network.showNoStore();
}

}  // namespace fivefold
