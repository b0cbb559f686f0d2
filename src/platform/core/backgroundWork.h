#pragma once

namespace fivefold {

/// Work that goes on between frames: the window loop, or whatever drives the game, polls it once a frame.
class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;

    /// Moves the work on without blocking and delivers what has finished.
    virtual void poll() = 0;
};

}  // namespace fivefold
