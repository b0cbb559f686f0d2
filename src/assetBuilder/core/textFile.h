#pragma once

#include <filesystem>
#include <string>

namespace fivefold {

/// The whole file as bytes. Throws BuildError naming the file when it cannot be read.
std::string readTextFile(const std::filesystem::path& file);

}  // namespace fivefold
