#pragma once

#include <cstdint>

#include "engine/core/clock.h"

namespace fivefold::test {

/// Some wall-clock moment for the stamina rules.
constexpr UnixTime aMoment{std::chrono::seconds(1'800'000'000)};

constexpr std::int64_t seconds(UnixTime time) {
    return time.time_since_epoch().count();
}

}  // namespace fivefold::test
