#pragma once

#include <chrono>

namespace fivefold {

using namespace std::chrono_literals;

/// Game time. Any literal converts to it: 500ms, 2.1s.
using Millis = std::chrono::duration<double, std::milli>;
using UnixTime = std::chrono::sys_seconds;

/// The wall clock. It goes on while the game is suspended, and may jump either way.
class Clock {
public:
    virtual ~Clock() = default;
    virtual UnixTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    UnixTime now() const override { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }
};

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(UnixTime start) : start_(start) {}

    UnixTime now() const override { return start_ + std::chrono::floor<std::chrono::seconds>(elapsed_ + 1us); }
    void advance(Millis step) { elapsed_ += step; }

private:
    UnixTime start_;
    Millis elapsed_{};
};

}  // namespace fivefold
