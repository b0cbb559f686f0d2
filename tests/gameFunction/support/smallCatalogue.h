#pragma once

#include "gameDataSet/catalogue.h"

namespace fivefold::test {

/// A few rows in the shape of the shipped tables, with the figures the rules are checked against: cards c0 to c3
/// and c91, possessions csp1 and csp4, items mat1 to mat9 and mat16. Names carry their language: "c1 eng".
Catalogue smallCatalogue();

}  // namespace fivefold::test
