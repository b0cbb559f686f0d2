/*
 * Reads in binary mode, so line endings reach the caller unchanged, and turns a failed open into a
 * BuildError.
 */
#include "assetBuilder/core/textFile.h"

#include <fstream>
#include <sstream>

#include "assetBuilder/core/buildError.h"

namespace fivefold {

std::string readTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BuildError(file.string() + ": missing");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace fivefold
