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

/// Reads every table from `folder` (data/gameDataSet; the ten tables of the world map lie in mapStage/) and checks
/// their shape and cross-references. Each file is an object from key to record; a text shown to the player is
/// {"tra": …, "chs": …, "eng": …} (the story has no "eng"), so every number stands once for all languages. Fields
/// that no record has are passed over. Throws CatalogueError at the first fault.
Catalogue loadCatalogue(const std::filesystem::path& folder);

}  // namespace fivefold
