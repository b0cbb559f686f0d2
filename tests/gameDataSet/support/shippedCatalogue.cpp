/*
 * Hands all callers one catalogue, loaded from the source folder's data on the first call.
 */
#include "support/shippedCatalogue.h"

#include "gameDataSet/catalogueLoader.h"
#include "support/folders.h"

namespace fivefold::test {

const Catalogue& shippedCatalogue() {
    // If the loader throws, the static stays uninitialised and the next call loads again.
    static const Catalogue catalogue = loadCatalogue(sourceFolder() / "data" / "gameDataSet");
    return catalogue;
}

}  // namespace fivefold::test
