#pragma once

#include <functional>
#include <stdexcept>

namespace fivefold {

/// The game cannot run here: no display, an unwritable folder, a folder in use. Its text is one line for the user.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `program`; any exception ends it with one line on the error stream and status 1.
int runReportingFailure(const char* programName, const std::function<int()>& program);

}  // namespace fivefold
