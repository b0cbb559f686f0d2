/*
 * Plays sequences of sheet frames by turning a sprite's elapsed time into a frame index. play
 * registers the sprite with the Animator, whose advance moves the playing sprites on and drops
 * those that are paused, removed or gone, so a paused sprite has to come back through play. The
 * Animator holds sprites weakly between passes and strongly only during one.
 */
#include "engine/display/sprite.h"

#include <algorithm>
#include <cmath>

namespace fivefold {

Sprite::Sprite(Animator& animator, std::shared_ptr<const ImageSheet> sheet, std::vector<Sequence> sequences)
    : Picture(std::move(sheet), 0), animator_(&animator), sequences_(std::move(sequences)) {
    // The methods below rely on this: they take frames.size() - 1 and divide by the count.
    std::erase_if(sequences_, [](const Sequence& s) { return s.frames.empty(); });
    if (!sequences_.empty()) showFrame(sequences_.front().frames.front());
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    if (found == sequences_.end()) return;
    current_ = static_cast<std::size_t>(found - sequences_.begin());
    playing_ = false;
    setFrame(0);
}

const std::string& Sprite::sequence() const {
    static const std::string none;
    return sequences_.empty() ? none : sequences_[current_].name;
}

void Sprite::play() {
    if (sequences_.empty() || playing_ || removed()) return;
    playing_ = true;
    if (animator_) animator_->add(std::static_pointer_cast<Sprite>(shared_from_this()));
}

void Sprite::pause() {
    playing_ = false;
}

void Sprite::setFrame(std::size_t index) {
    if (sequences_.empty()) return;
    const Sequence& run = sequences_[current_];
    position_ = std::min(index, run.frames.size() - 1);
    // Sets the clock to the start of this frame, so play goes on from here: position 3 at 50 ms a
    // frame gives 150 ms.
    elapsed_ = frameTime() * static_cast<double>(position_);
    showFrame(run.frames[position_]);
}

Millis Sprite::frameTime() const {
    const Sequence& run = sequences_[current_];
    if (run.time <= Millis{}) return Millis(1000.0 / 30);
    return run.time / static_cast<double>(run.frames.size());
}

void Sprite::advance(Millis elapsed) {
    if (!playing_ || sequences_.empty()) return;
    const Sequence& run = sequences_[current_];
    elapsed_ += elapsed * std::max(timeScale, 0.0);
    // The small addend lets a sum that falls just short of a boundary, such as 2.9999999999
    // frames, count as 3.
    const auto step = static_cast<std::size_t>(std::floor(elapsed_ / frameTime() + 1e-9));
    const std::size_t count = run.frames.size();
    // With 4 frames and 2 loops, step 5 shows position 1 and step 8 ends on position 3.
    if (run.loopCount > 0 && step >= count * static_cast<std::size_t>(run.loopCount)) {
        position_ = count - 1;
        showFrame(run.frames[position_]);
        playing_ = false;
        // Emitted last, with the state settled, so a listener may select another sequence and play
        // it.
        ended.emit();
        return;
    }
    position_ = step % count;
    showFrame(run.frames[position_]);
}

void Animator::add(const std::shared_ptr<Sprite>& sprite) {
    // A sprite paused and played again between two passes is still listed; a second entry would
    // advance it twice a frame.
    const bool known = std::ranges::any_of(sprites_, [&](const auto& weak) { return weak.lock() == sprite; });
    if (!known) sprites_.push_back(sprite);
}

void Animator::advance(Millis elapsed) {
    running_.clear();
    std::erase_if(sprites_, [&](const std::weak_ptr<Sprite>& weak) {
        auto sprite = weak.lock();
        if (!sprite || sprite->removed() || !sprite->playing()) return true;
        running_.push_back(std::move(sprite));
        return false;
    });
    // An end listener may remove sprites or start others; those wait for the next frame.
    for (const auto& sprite : running_) {
        if (!sprite->removed()) sprite->advance(elapsed);
    }
    // Drops the strong references, which would otherwise keep removed sprites alive until the next
    // pass.
    running_.clear();
}

}  // namespace fivefold
