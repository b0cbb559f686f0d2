/*
 * Keeps timed steps in a heap and fires them as frame time is fed in. Starting or resuming a timer
 * queues an entry with a fresh ticket; advance() pops the entries that are due and drops those
 * whose timer has ended or whose ticket is no longer current. Cancelling and pausing therefore
 * need no search of the heap. The heap and the paused list own the timer states, while a Timer
 * handle just watches one.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <tuple>

namespace fivefold {

struct TimerState {
    Scheduler* scheduler;
    Lifetime owner;
    Action action;
    Millis period;
    bool repeats;
    Millis due{};
    Millis remainder{};        ///< While paused.
    std::uint64_t ticket = 0;  ///< Of its current queue entry; older entries are stale.
    int instantDepth = 0;      ///< How many steps with no delay led to this one.
    bool paused = false;
    bool ended = false;

    bool live() const { return !ended && owner.alive(); }
};

namespace {

/// Sixty frames of 1/60 s add up to a hair less than a second.
constexpr Millis dust{1e-6};
/// A longer chain of steps with no delay goes on in the next frame.
constexpr int longestInstantChain = 16;

}  // namespace

std::shared_ptr<TimerState> Timer::live() const {
    auto timer = state_.lock();
    return timer && timer->live() ? timer : nullptr;
}

bool Timer::pending() const {
    return live() != nullptr;
}

bool Timer::paused() const {
    const auto timer = live();
    return timer && timer->paused;
}

Millis Timer::remaining() const {
    const auto timer = live();
    if (!timer) return {};
    return timer->paused ? timer->remainder : std::max(Millis{}, timer->due - timer->scheduler->now());
}

void Timer::cancel() const {
    if (const auto timer = live()) timer->ended = true;
}

void Timer::pause() const {
    const auto timer = live();
    if (!timer || timer->paused) return;
    // Read before hold() sets the paused flag, since from then on remaining() answers with this
    // stored value.
    timer->remainder = remaining();
    timer->scheduler->hold(timer);
}

void Timer::resume() const {
    const auto timer = live();
    if (!timer || !timer->paused) return;
    timer->paused = false;
    std::erase(timer->scheduler->paused_, timer);
    timer->scheduler->enqueue(timer, timer->remainder);
}

Timer Scheduler::after(Scope& scope, Millis delay, Action action) {
    return start(scope, delay, false, std::move(action));
}

Timer Scheduler::every(Scope& scope, Millis period, Action action) {
    return start(scope, period, true, std::move(action));
}

// With a period of 30, a step of 100 from time 0 fires at 30, 60 and 90, with now() at those
// values, and leaves the clock at 100.
void Scheduler::advance(Millis step) {
    const Millis end = now_ + step;
    std::vector<Entry> postponed;
    while (!queue_.empty() && queue_.front().due <= end + dust) {
        std::pop_heap(queue_.begin(), queue_.end(), later);
        Entry entry = std::move(queue_.back());
        queue_.pop_back();
        if (!entry.timer->live() || entry.ticket != entry.timer->ticket) continue;
        // A step queued with no delay outside any action has depth 1, so a chain of them fires 16
        // times in this frame and the 17th waits.
        if (entry.timer->instantDepth > longestInstantChain) {
            entry.timer->instantDepth = 0;
            postponed.push_back(std::move(entry));
        } else {
            fire(entry);
        }
    }
    // Put back after the loop, which would otherwise pop them again at once, as they are already
    // due.
    for (Entry& entry : postponed) {
        queue_.push_back(std::move(entry));
        std::push_heap(queue_.begin(), queue_.end(), later);
    }
    now_ = end;
}

bool Scheduler::later(const Entry& a, const Entry& b) {
    return std::tie(a.due, a.ticket) > std::tie(b.due, b.ticket);
}

Timer Scheduler::start(Scope& scope, Millis delay, bool repeats, Action action) {
    delay = std::max(delay, Millis{});
    const auto timer =
        std::make_shared<TimerState>(TimerState{this, scope.lifetime(), std::move(action), delay, repeats});
    enqueue(timer, delay);
    return Timer(timer);
}

void Scheduler::enqueue(const std::shared_ptr<TimerState>& timer, Millis delay) {
    timer->due = now_ + delay;
    timer->ticket = ++lastTicket_;
    timer->instantDepth = delay > dust ? 0 : instantDepth_ + 1;
    queue_.push_back({timer->due, timer->ticket, timer});
    std::push_heap(queue_.begin(), queue_.end(), later);
}

void Scheduler::hold(const std::shared_ptr<TimerState>& timer) {
    timer->paused = true;
    // Tickets start at 1, so 0 matches no entry and the one still in the heap becomes stale.
    timer->ticket = 0;
    std::erase_if(paused_, [](const auto& other) { return !other->live(); });
    // This list keeps the state alive once its stale entry has been popped.
    paused_.push_back(timer);
}

void Scheduler::fire(const Entry& entry) {
    TimerState& timer = *entry.timer;
    // A postponed step is due before the current time, and the clock must not run back for it.
    now_ = std::max(now_, entry.due);
    instantDepth_ = timer.instantDepth;
    // The next round is queued first, so that the action can pause or cancel its own timer.
    if (timer.repeats) {
        enqueue(entry.timer, timer.period);
    } else {
        timer.ended = true;
    }
    timer.action();
    instantDepth_ = 0;
}

}  // namespace fivefold
