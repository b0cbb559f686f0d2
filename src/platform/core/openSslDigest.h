#pragma once

#include <cstddef>
#include <string>

#include "engine/ports/digest.h"

namespace fivefold {

class OpenSslDigest final : public Digest {
public:
    std::string md5(std::string_view text) const override;
};

/// Bytes from the system's secure source, for nonces, passwords and keys. Throws PlatformError when it has none.
std::string secureRandomBytes(std::size_t count);

}  // namespace fivefold
