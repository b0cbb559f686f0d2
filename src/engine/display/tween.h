#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/scheduler.h"
#include "engine/core/scope.h"
#include "engine/display/displayObject.h"
#include "engine/display/easing.h"

namespace fivefold {

/// The end values of a tween; properties left empty are not touched.
struct TweenTo {
    std::optional<double> x, y, alpha, xScale, yScale, rotation, brightness;
};

struct TweenOptions {
    Millis time{500};
    Millis delay{};
    Easing easing = easing::linear;
    Action onStart;     ///< When the delay has ended.
    Action onComplete;  ///< Not called when the tween is cancelled or its target removed.
};

struct TweenState;

/// A weak handle to a tween; harmless when empty or ended.
class Tween {
public:
    Tween() = default;

    bool pending() const;
    bool paused() const;
    void cancel() const;
    void pause() const;
    void resume() const;

private:
    friend class Tweens;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
    std::shared_ptr<TweenState> live() const;

    std::weak_ptr<TweenState> state_;
};

/// Moves properties of display objects over time. Start values are read when the delay ends, and a tween that
/// starts takes its properties over from earlier ones on the same object. A removed target ends its tweens
/// silently. Time is the scheduler's, so a tween started by a timer starts at the timer's due time.
class Tweens {
public:
    explicit Tweens(const Scheduler& scheduler) : scheduler_(scheduler) {}
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    Tween to(Scope& scope, const Handle<DisplayObject>& target, const TweenTo& to, TweenOptions options = {});

    /// Brings every tween to the scheduler's time; the stage calls it once a frame, after the timers.
    void advance();
    void pauseAll();
    void resumeAll();
    void cancelAll();
    std::size_t count() const;

private:
    friend class Tween;
    void start(TweenState& tween);
    void step(TweenState& tween);

    const Scheduler& scheduler_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace fivefold
