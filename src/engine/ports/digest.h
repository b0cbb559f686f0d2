#pragma once

#include <string>
#include <string_view>

namespace fivefold {

class Digest {
public:
    virtual ~Digest() = default;

    /// In lower-case hexadecimal.
    virtual std::string md5(std::string_view text) const = 0;
};

}  // namespace fivefold
