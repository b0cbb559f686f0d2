#pragma once

#include <stdexcept>
#include <string>

namespace fivefold {

/// Bad figure or effect input: the message names the file and the key at fault.
class FigureError : public std::runtime_error {
public:
    FigureError(const std::string& file, const std::string& key, const std::string& what)
        : std::runtime_error(file + ": " + key + ": " + what) {}
};

}  // namespace fivefold
