#pragma once

#include <stdexcept>
#include <string>

namespace fivefold {

/// A descriptor that cannot be read: a broken installation or a broken build, never an expected state.
class DescriptorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace fivefold
