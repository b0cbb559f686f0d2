#pragma once

#include <string>

namespace fivefold {

/// What a build or a start of the game decides, filled by the app before the first scene.
struct GameSettings {
    std::string serverUrl;      ///< Prefix of every game-server path, without a trailing "/".
    std::string requestSuffix;  ///< Shared with the server for request codes; never logged or shown.
    std::string pushProject;    ///< Project number of the push service, where the platform has one.
    std::string appleStoreId;   ///< Store identifiers that the update popup names.
    std::string androidPackage;
    std::string makerPage;  ///< The maker's web page.
};

}  // namespace fivefold
