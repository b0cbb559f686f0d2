/*
 * Loads the catalogue, connects the server, then reads fonts and animation sets, all on one
 * separate thread.
 */
#include "app/startData.h"

#include "gameDataSet/catalogueLoader.h"

namespace fivefold {

std::future<StartData> loadStartData(const AppOptions& options) {
    // The options are copied because the thread may outlast the caller's reference.
    return std::async(std::launch::async, [options] {
        Catalogue catalogue = loadCatalogue(options.data / "gameDataSet");
        ServerConnection connection = connectServer(options);
        return StartData{.catalogue = std::move(catalogue),
                         .connection = std::move(connection),
                         .fonts = loadFontRoster(options.data),
                         .animSets = loadFighterAnimSets(options.data)};
    });
}

}  // namespace fivefold
