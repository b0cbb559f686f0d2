/*
 * Ties the engine together: input from the window goes to touch handling, the focused text field
 * or key listeners, and each frame moves timers, tweens, animations and scene changes on in a
 * fixed order. Handlers may hide or remove objects at will, so input and frames end in settle(),
 * which drops a stale keyboard focus and sweeps the tree. For inspection, type() and look() enter
 * text and report what shows.
 */
#include "engine/stage/stage.h"

#include <algorithm>

#include "engine/display/drawWalk.h"

namespace fivefold {

Stage::Stage(Graphics& graphics, Audio& audio, TextEntry& textEntry)
    : graphics_(graphics),
      audio_(audio, [this](std::string_view file) { assets_.reportMissing(file); }),
      textEntry_(textEntry),
      scenes_(*this, *scenesLayer_, *overlayLayer_),
      touches_(root_, [this] { setKeyboardFocus({}); }) {
    // The order of adding is the order of drawing: scenes at the back, then overlays, `front_` and
    // `top_`.
    root_.add(scenesLayer_);
    root_.add(overlayLayer_);
    root_.add(front_);
    root_.add(top_);
}

Stage::~Stage() {
    scope_.cancel();
}

void Stage::addKeyListener(Scope& scope, KeyListener listener) {
    // Listeners whose scope has ended are cleared out only here; until then key() passes over
    // them.
    std::erase_if(keyListeners_, [](const KeyEntry& entry) { return !entry.owner.alive(); });
    keyListeners_.push_back({scope.lifetime(), std::move(listener)});
}

KeyboardTarget* Stage::focusedTarget() const {
    return dynamic_cast<KeyboardTarget*>(keyboardFocus_.get());
}

void Stage::setKeyboardFocus(const Handle<DisplayObject>& target) {
    if (target.get() == keyboardFocus_.get()) return;
    // The old target is told while it still holds the focus, and only then replaced. A new target
    // that takes no typed text leaves the focus empty, which stops text entry.
    if (KeyboardTarget* before = focusedTarget()) before->focusChanged(false);
    keyboardFocus_ = dynamic_cast<KeyboardTarget*>(target.get()) ? target : Handle<DisplayObject>();
    if (KeyboardTarget* now = focusedTarget()) {
        textEntry_.start(now->inputArea());
        now->focusChanged(true);
    } else {
        textEntry_.stop();
    }
}

Handle<DisplayObject> Stage::keyboardFocus() const {
    return focusedTarget() ? keyboardFocus_ : Handle<DisplayObject>();
}

namespace {

/// The first shown object below `object`, in drawing order, that takes typed text.
std::shared_ptr<DisplayObject> firstTextField(const std::shared_ptr<DisplayObject>& object) {
    // A hidden or fully transparent group rules out everything below it.
    if (!object->visible || object->alpha <= 0 || object->removed()) return nullptr;
    if (dynamic_cast<KeyboardTarget*>(object.get())) return object;
    if (const auto* group = dynamic_cast<const Group*>(object.get())) {
        for (const auto& child : group->children()) {
            if (auto found = firstTextField(child)) return found;
        }
    }
    return nullptr;
}

}  // namespace

bool Stage::type(std::string_view text) {
    if (!focusedTarget()) {
        // Layers are searched from back to front, so a field in a scene is found before one in an
        // overlay.
        for (const auto& layer : root_.children()) {
            if (auto field = firstTextField(layer)) {
                setKeyboardFocus(field);
                break;
            }
        }
    }
    if (KeyboardTarget* target = focusedTarget()) target->typed({.committed = std::string(text)});
    settle();
    // Asked after settle(), so the answer is false when the typing itself made the field go away.
    return focusedTarget() != nullptr;
}

Inspection Stage::look() {
    Inspection seen;
    seen.scene = scenes_.current();
    seen.overlay = scenes_.overlay();
    inspect(root_, {}, Rect{0, 0, contentSize.width, contentSize.height}, seen);
    // Takes the list and empties it, so the next look reports only sounds played after this one.
    seen.sounds = audio_.takePlayed();
    seen.missing = assets_.missing();
    return seen;
}

void Stage::setTouchMarkers(bool on) {
    markTouches_ = on;
    if (on) return;
    for (const auto& [finger, marker] : markers_) {
        if (auto shown = marker.get()) shown->removeSelf();
    }
    markers_.clear();
}

namespace {

constexpr double markerSize = 36;
constexpr Color markerColour = Color::rgb(0x7fd3ff, 0.5f);

}  // namespace

void Stage::touch(const TouchInput& input) {
    if (markTouches_) {
        Handle<Rectangle>& marker = markers_[input.finger];
        if (!marker) {
            marker = top_->add(make<Rectangle>(Size{markerSize, markerSize}, markerColour));
            marker->rotation = 45;
        }
        marker->toFront();
        marker->setPosition(input.point);
        if (input.phase == TouchPhase::ended || input.phase == TouchPhase::cancelled) {
            marker->removeSelf();
            markers_.erase(input.finger);
        }
    }
    // Done even for a touch that is dropped below, so the last taker never dates from an earlier
    // touch.
    if (input.phase == TouchPhase::began) touches_.forgetLastTaker();
    // While a scene change runs, the touches of the leaving scene are over and the new one's have not begun.
    if (scenes_.changing() && input.phase == TouchPhase::began) return;
    // Moves and releases still arrive during a scene change, so a touch begun before it can end.
    touches_.deliver(input);
    settle();
}

void Stage::wheel(const WheelInput& input) {
    for (const auto& object : touches_.hitsAt(input.point)) {
        auto* target = dynamic_cast<WheelTarget*>(object.get());
        if (target && target->wheeled(input)) break;
    }
    settle();
}

void Stage::key(const KeyInput& input) {
    bool used = false;
    if (KeyboardTarget* target = focusedTarget()) used = target->pressed(input);
    // A copy, because a listener may call addKeyListener(), which changes the vector during the
    // loop. Whether an owner is alive is checked just before its turn, since an earlier listener
    // may have ended that scope.
    const auto listeners = keyListeners_;
    for (const KeyEntry& entry : listeners) {
        if (used) break;
        if (entry.owner.alive()) used = entry.listener(input);
    }
    settle();
}

void Stage::text(const TextInput& input) {
    if (KeyboardTarget* target = focusedTarget()) target->typed(input);
    settle();
}

void Stage::system(SystemEvent event) {
    // A touch under way when the game is put away never sees its release.
    if (event == SystemEvent::suspend) touches_.cancelAll();
    systemEvents.emit(event);
    settle();
}

void Stage::frame(Millis elapsed) {
    // A stall of the window counts as one long frame, not as a jump that plays whole seconds at once.
    constexpr Millis longestFrame{250};
    // A stall of 1000 ms counts as 250, and a negative time as 0.
    elapsed = std::clamp(elapsed, Millis{}, longestFrame);
    // Timers go first because tweens read the scheduler's time. Scenes follow both, so a change
    // requested by a timer can begin in this same frame.
    scheduler_.advance(elapsed);
    tweens_.advance();
    animator_.advance(elapsed);
    scenes_.advance(elapsed);
    enterFrame.emit(elapsed);
    settle();
}

void Stage::draw(Canvas& canvas) {
    DrawWalk walk(canvas, graphics_);
    walk.drawRoot(root_);
}

void Stage::settle() {
    // Comes before the sweep, so a field that no longer shows gives up the focus, and text entry
    // stops, while the tree still stands.
    if (keyboardFocus_ && !keyboardFocus_->shown()) setKeyboardFocus({});
    root_.sweep();
}

}  // namespace fivefold
