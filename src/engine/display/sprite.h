#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/signal.h"
#include "engine/display/picture.h"

namespace fivefold {

/// A named run over frames of a sheet. Frames may repeat; `time` is one pass over the whole list.
struct Sequence {
    std::string name;
    std::vector<std::size_t> frames;
    Millis time{};      ///< 0 for 30 frames a second.
    int loopCount = 0;  ///< 0 repeats until stopped; n stops on the last frame after n passes.
};

class Animator;

/// A picture that plays sequences. It runs while hidden; removing it stops it.
class Sprite : public Picture {
public:
    Sprite() = default;
    Sprite(Animator& animator, std::shared_ptr<const ImageSheet> sheet, std::vector<Sequence> sequences);

    /// Selects a sequence, from its first frame, paused. An unknown name changes nothing.
    void setSequence(std::string_view name);
    const std::string& sequence() const;
    void play();
    void pause();
    bool playing() const { return playing_; }
    /// Shows the `index`th frame of the sequence (from 0) and keeps its place there.
    void setFrame(std::size_t index);
    std::size_t frameInSequence() const { return position_; }

    double timeScale = 1;
    /// After the last pass of a sequence with a loop count.
    Signal<> ended;

    /// Moves the sprite's own time on; the animator calls it each frame.
    void advance(Millis elapsed);

private:
    Millis frameTime() const;

    Animator* animator_ = nullptr;
    std::vector<Sequence> sequences_;
    std::size_t current_ = 0;
    std::size_t position_ = 0;
    Millis elapsed_{};
    bool playing_ = false;
};

/// Drives every playing sprite, once a frame.
class Animator {
public:
    void add(const std::shared_ptr<Sprite>& sprite);
    void advance(Millis elapsed);
    std::size_t count() const { return sprites_.size(); }

private:
    std::vector<std::weak_ptr<Sprite>> sprites_;
    std::vector<std::shared_ptr<Sprite>> running_;  ///< Kept across frames, so that a frame allocates nothing.
};

}  // namespace fivefold
