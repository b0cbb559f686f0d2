/*
 * Answers fixed folder paths and ties the life of a scratch folder to an object.
 */
#include "support/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace fivefold::test {

std::filesystem::path sourceFolder() {
    return SOURCE_FOLDER;
}

std::filesystem::path assetFolder() {
    return ASSET_FOLDER;
}

std::filesystem::path programFolder() {
    return PROGRAM_FOLDER;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fivefold-XXXXXX").string();
    // mkdtemp fills in the six X in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace fivefold::test
