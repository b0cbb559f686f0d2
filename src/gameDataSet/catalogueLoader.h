#pragma once

#include <filesystem>
#include <stdexcept>

#include "gameDataSet/catalogue.h"

namespace fivefold {

/// A data file that is missing, malformed or names what does not exist. The message names the file, the key and
/// the field, so that it can end the program in one line.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads every table from `folder` (data/gameDataSet) and checks their shape and cross-references.
/// Throws CatalogueError at the first fault.
Catalogue loadCatalogue(const std::filesystem::path& folder);

}  // namespace fivefold
