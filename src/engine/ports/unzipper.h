#pragma once

#include <functional>
#include <string>

#include "engine/core/scope.h"

namespace fivefold {

struct UnzipRequest {
    std::string archive;         ///< A file of the documents folder.
    std::string destination;     ///< A folder of the documents folder.
    std::string requiredPrefix;  ///< Every entry must lie under it.
};

/// Unpacks archives in steps between frames.
class Unzipper {
public:
    virtual ~Unzipper() = default;

    /// Fails on a damaged or empty archive, and on an entry that is absolute, holds "..", is a link or lacks the
    /// prefix.
    virtual void unzip(Scope& scope, UnzipRequest request, std::function<void(bool)> onDone) = 0;
};

}  // namespace fivefold
