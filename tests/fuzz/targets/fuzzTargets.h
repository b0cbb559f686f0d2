#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace fivefold::fuzz {

/// What a target throws when a decoder breaks a promise of its header; a crash or a sanitizer report is a fault
/// too.
struct Fault : std::logic_error {
    using std::logic_error::logic_error;
};

inline void check(bool sound, const char* promise) {
    if (!sound) throw Fault(promise);
}

/// Each target takes any bytes; its first byte picks the decoder where a target has several.
void serverAnswers(std::string_view input);
void savedFiles(std::string_view input);
void package(std::string_view input);

struct Target {
    const char* name;  ///< Also the folder of its cases.
    void (*run)(std::string_view input);
};

inline constexpr Target targets[] = {
    {"serverAnswers", serverAnswers},
    {"savedFiles", savedFiles},
    {"package", package},
};

}  // namespace fivefold::fuzz
