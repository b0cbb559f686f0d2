/*
 * Runs a program's body and turns an escaping std::exception into an error line and exit status 1.
 */
#include "platform/core/platformError.h"

#include <cstdio>

#include <fmt/core.h>

namespace fivefold {

int runReportingFailure(const char* programName, const std::function<int()>& program) {
    try {
        return program();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", programName, failure.what());
    }
    return 1;
}

}  // namespace fivefold
