/*
 * Turns a platform name into the key "ios", "windows" or "android" and picks the version number
 * for a key, with android as fallback.
 */
#include "gameFunction/datahandle/dataPorts.h"

namespace fivefold {

int AppVersions::of(std::string_view key) const {
    if (key == "ios") return ios;
    if (key == "windows") return windows;
    return android;
}

std::string platformKey(std::string_view platformName) {
    if (platformName.find("iPhone") != std::string_view::npos) return "ios";
    if (platformName.find("Win") != std::string_view::npos) return "windows";
    return "android";
}

}  // namespace fivefold
