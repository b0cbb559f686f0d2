#pragma once

#include <string>

#include "assetBuilder/core/buildError.h"

namespace fivefold {

/// Bad figure or effect input: the message names the file and the key at fault.
class FigureError : public BuildError {
public:
    FigureError(const std::string& file, const std::string& key, const std::string& what)
        : BuildError(file + ": " + key + ": " + what) {}
};

}  // namespace fivefold
