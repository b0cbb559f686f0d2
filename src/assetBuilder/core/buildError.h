#pragma once

#include <stdexcept>

namespace fivefold {

/// Input that the builder cannot turn into pictures: its message names the file and the key.
class BuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace fivefold
