#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fivefold {

/// Fields of a saved object that this version does not know, kept as their JSON text so that a read and a write
/// hand them on unchanged.
struct UnknownFields {
    std::vector<std::pair<std::string, std::string>> fields;

    bool operator==(const UnknownFields&) const = default;
};

}  // namespace fivefold
