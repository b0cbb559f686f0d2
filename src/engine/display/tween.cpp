/*
 * Moves number fields of display objects over time. Tweens::to queues a TweenState, and advance
 * steps the live ones: wait for the start time, read the starting values, write eased values,
 * finish. Tweens owns the states and a Tween refers to one weakly, so its calls do nothing once
 * the state has ended or been freed. Cancelling only sets a flag, and the list shrinks at the end
 * of advance, which lets callbacks add or cancel tweens during a pass.
 */
#include "engine/display/tween.h"

#include <algorithm>
#include <array>

namespace fivefold {

namespace {

/// Frames of 1/60 s add up to a hair less than the whole: that much short of the end is the end.
constexpr Millis dust{1e-6};

enum class Property { x, y, alpha, xScale, yScale, rotation, brightness };

// Tracks store a property instead of an address, so no pointer into an object is kept between
// steps.
double& field(DisplayObject& object, Property property) {
    switch (property) {
        case Property::x: return object.x;
        case Property::y: return object.y;
        case Property::alpha: return object.alpha;
        case Property::xScale: return object.xScale;
        case Property::yScale: return object.yScale;
        case Property::rotation: return object.rotation;
        case Property::brightness: return object.brightness;
    }
    return object.x;
}

}  // namespace

// The record behind a Tween. It holds its object weakly, so a tween does not keep the object
// alive, and it stops counting as live when its owner's lifetime ends, even if `ended` was not
// set.
struct TweenState {
    struct Track {
        Property property;
        double from = 0;
        double to = 0;
        // Cleared when another tween takes the property over; the other tracks and the callbacks
        // go on.
        bool active = true;
    };

    const Scheduler* clock;
    std::weak_ptr<DisplayObject> target;
    Lifetime owner;
    std::vector<Track> tracks;
    TweenOptions options;
    // Moved later by each resume, so the time counted from it leaves pauses out.
    Millis startsAt{};
    Millis pausedAt{};
    bool started = false;
    bool paused = false;
    bool ended = false;

    bool live() const { return !ended && owner.alive(); }
    std::shared_ptr<DisplayObject> object() const {
        auto object = target.lock();
        return object && !object->removed() ? object : nullptr;
    }
};

std::shared_ptr<TweenState> Tween::live() const {
    auto tween = state_.lock();
    return tween && tween->live() ? tween : nullptr;
}

bool Tween::pending() const {
    return live() != nullptr;
}

bool Tween::paused() const {
    const auto tween = live();
    return tween && tween->paused;
}

void Tween::cancel() const {
    if (const auto tween = live()) tween->ended = true;
}

void Tween::pause() const {
    const auto tween = live();
    // A second pause must not move pausedAt, or the time already spent paused would count as run.
    if (!tween || tween->paused) return;
    tween->paused = true;
    tween->pausedAt = tween->clock->now();
}

void Tween::resume() const {
    const auto tween = live();
    if (!tween || !tween->paused) return;
    tween->paused = false;
    // Shifts the start by the length of the pause: a start of 100, paused at 300 and resumed at
    // 800, becomes 600, so 200 have passed as before. A delay still running is stretched the same
    // way.
    tween->startsAt += tween->clock->now() - tween->pausedAt;
}

Tween Tweens::to(Scope& scope, const Handle<DisplayObject>& target, const TweenTo& to, TweenOptions options) {
    auto tween = std::make_shared<TweenState>();
    tween->clock = &scheduler_;
    tween->target = target.lock();
    tween->owner = scope.lifetime();
    const std::array<std::pair<Property, std::optional<double>>, 7> wanted{{{Property::x, to.x},
                                                                            {Property::y, to.y},
                                                                            {Property::alpha, to.alpha},
                                                                            {Property::xScale, to.xScale},
                                                                            {Property::yScale, to.yScale},
                                                                            {Property::rotation, to.rotation},
                                                                            {Property::brightness, to.brightness}}};
    for (const auto& [property, value] : wanted) {
        // `from` is filled in at the start, so a delayed tween sets out from the value found then.
        if (value) tween->tracks.push_back({.property = property, .to = *value});
    }
    tween->options = std::move(options);
    tween->options.time = std::max(tween->options.time, Millis{});
    tween->startsAt = scheduler_.now() + std::max(tween->options.delay, Millis{});
    tweens_.push_back(tween);
    return Tween(tween);
}

void Tweens::advance() {
    // Tweens made by callbacks during this pass wait for the next one.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, since a callback may add tweens and make the list reallocate.
        const std::shared_ptr<TweenState> tween = tweens_[i];
        if (tween->live() && !tween->paused) step(*tween);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->live(); });
}

void Tweens::step(TweenState& tween) {
    const auto object = tween.object();
    if (!object) {
        tween.ended = true;
        return;
    }
    const Millis now = scheduler_.now();
    if (now + dust < tween.startsAt) return;
    if (!tween.started) {
        start(tween);
        if (!tween.live()) return;  // Its start callback cancelled it.
    }
    const Millis passed = now - tween.startsAt + dust;
    // A time of zero reaches the end at its first step, without a division.
    const double share = tween.options.time > dust ? std::min(1.0, passed / tween.options.time) : 1.0;
    const double eased = share >= 1 ? 1 : tween.options.easing(share);
    for (const auto& track : tween.tracks) {
        // From 10 to 30 at half the time, inQuad gives 0.25 and the field becomes 15.
        if (track.active) field(*object, track.property) = track.from + (track.to - track.from) * eased;
    }
    if (share >= 1) {
        // Set before the callback, which therefore sees this tween as no longer pending.
        tween.ended = true;
        if (tween.options.onComplete && tween.owner.alive()) tween.options.onComplete();
    }
}

void Tweens::start(TweenState& tween) {
    tween.started = true;
    // Not null here: step has checked the object and holds it.
    const auto object = tween.object();
    for (auto& track : tween.tracks) {
        track.from = field(*object, track.property);
        // The later tween wins: earlier ones on this object let go of the property.
        for (const auto& other : tweens_) {
            if (other.get() == &tween || !other->live() || other->target.lock() != object) continue;
            for (auto& theirs : other->tracks) {
                // Only started tweens give way. One still waiting keeps its tracks and takes the
                // property over when it starts.
                if (theirs.property == track.property && other->started) theirs.active = false;
            }
        }
    }
    // `from` is already read, so a value the callback gives a tweened property is overwritten in
    // this step unless it cancels the tween.
    if (tween.options.onStart) tween.options.onStart();
}

void Tweens::pauseAll() {
    for (const auto& tween : tweens_) Tween(tween).pause();
}

void Tweens::resumeAll() {
    // This also resumes tweens that were paused one by one.
    for (const auto& tween : tweens_) Tween(tween).resume();
}

void Tweens::cancelAll() {
    // No onComplete runs for these; the entries leave the list at the end of an advance.
    for (const auto& tween : tweens_) tween->ended = true;
}

std::size_t Tweens::count() const {
    return static_cast<std::size_t>(std::ranges::count_if(tweens_, [](const auto& tween) { return tween->live(); }));
}

}  // namespace fivefold
