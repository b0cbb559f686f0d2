#pragma once

#include <chrono>
#include <cstddef>

namespace fivefold::server {

/// How long connections may take. A connection must deliver its whole request within `request` of being accepted,
/// time spent waiting for a worker included, and at most `open` connections are held at once; so clients that send a
/// byte now and then, however many, keep an honest call waiting `request` at most, well within the game's 15 s.
struct ConnectionLimits {
    std::chrono::milliseconds request{10'000};
    std::chrono::milliseconds idleRead{5'000};   ///< Longest wait for the next bytes of a request.
    std::chrono::milliseconds idleWrite{5'000};  ///< Longest wait for room to send the next bytes of an answer.
    std::size_t open = 512;
    int workers = 16;
};

}  // namespace fivefold::server
