#pragma once

#include <future>
#include <vector>

#include "app/appOptions.h"
#include "gameDataSet/catalogue.h"

namespace fivefold {

/// What the game reads from its data folder, and its server, before it can be built.
struct StartData {
    Catalogue catalogue;
    ServerConnection connection;
    std::vector<FontRosterEntry> fonts;
    FighterAnimSets animSets;
};

/// Reads the data and starts the server on a thread of its own, so that the window opens meanwhile; the future
/// throws what the reading threw (DescriptorError, server::StartError).
std::future<StartData> loadStartData(const AppOptions& options);

}  // namespace fivefold
