#pragma once

#include "gameDataSet/catalogue.h"

namespace fivefold {

/// Checks that every id a table names exists where it must: skills and passives of cards, compositions, stage
/// rows, settings, enemies, enemy skills, drops and bonuses. Throws CatalogueError with file, key and field.
void checkCatalogue(const CatalogueTables& tables);

}  // namespace fivefold
