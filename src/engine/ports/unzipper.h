#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scope.h"

namespace fivefold {

struct UnzipRequest {
    std::string archive;                ///< A file of the documents folder.
    std::string destination;            ///< A folder of the documents folder.
    std::string requiredPrefix;         ///< Every entry must lie under it.
    std::uint64_t largestTotal = 0;     ///< Bytes that all entries may unpack to together; 0 for no limit.
    std::vector<std::string> required;  ///< Entries that the archive must hold, as files.
};

/// Unpacks archives in steps between frames.
class Unzipper {
public:
    virtual ~Unzipper() = default;

    /// Fails on a damaged or empty archive, on an entry that is absolute, holds "..", is a link or lacks the
    /// prefix, on an archive that lacks a required entry or whose entries say they unpack to more than the largest
    /// total, and on an entry that unpacks to more than it says; before it writes anything for the first four.
    virtual void unzip(Scope& scope, UnzipRequest request, std::function<void(bool)> onDone) = 0;
};

}  // namespace fivefold
