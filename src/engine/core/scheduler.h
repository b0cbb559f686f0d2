#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/scope.h"

namespace fivefold {

using Action = std::function<void()>;

struct TimerState;

/// A weak handle to a scheduled step; harmless when empty, fired or cancelled.
class Timer {
public:
    Timer() = default;

    /// Whether the step will still fire. A paused one will.
    bool pending() const;
    bool paused() const;
    Millis remaining() const;

    void cancel() const;
    /// Holds the step, keeping its remaining time.
    void pause() const;
    void resume() const;

private:
    friend class Scheduler;
    explicit Timer(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}
    std::shared_ptr<TimerState> live() const;

    std::weak_ptr<TimerState> state_;
};

/// Runs steps in order of their due time, equal times in order of scheduling. While a step runs, now() is its due
/// time, so a chain of steps keeps its pace however the time is cut into frames.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs `action` once. Even with no delay it runs only after the caller has returned.
    Timer after(Scope& scope, Millis delay, Action action);
    /// Runs `action` every `period` until cancelled.
    Timer every(Scope& scope, Millis period, Action action);

    void advance(Millis step);
    Millis now() const { return now_; }

private:
    friend class Timer;
    struct Entry {
        Millis due;
        std::uint64_t ticket;
        std::shared_ptr<TimerState> timer;
    };
    static bool later(const Entry& a, const Entry& b);

    Timer start(Scope& scope, Millis delay, bool repeats, Action action);
    void enqueue(const std::shared_ptr<TimerState>& timer, Millis delay);
    void hold(const std::shared_ptr<TimerState>& timer);
    void fire(const Entry& entry);

    Millis now_{};
    std::uint64_t lastTicket_ = 0;
    int instantDepth_ = 0;
    std::vector<Entry> queue_;  ///< A heap, soonest first.
    std::vector<std::shared_ptr<TimerState>> paused_;
};

}  // namespace fivefold
