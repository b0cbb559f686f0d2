#pragma once

#include "gameDataSet/catalogue.h"

namespace fivefold::test {

/// The catalogue of data/gameDataSet, loaded once through the game's own loader.
const Catalogue& shippedCatalogue();

constexpr Language everyLanguage[] = {Language::traditional, Language::simplified, Language::english};

}  // namespace fivefold::test
