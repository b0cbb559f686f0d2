#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/scheduler.h"
#include "engine/core/signal.h"
#include "engine/display/assets.h"
#include "engine/display/group.h"
#include "engine/display/tween.h"
#include "engine/ports/audio.h"
#include "engine/ports/host.h"
#include "engine/stage/inspection.h"
#include "engine/stage/keyboardTarget.h"
#include "engine/stage/recordingAudio.h"
#include "engine/stage/sceneManager.h"
#include "engine/stage/touchRouter.h"
#include "engine/stage/wheelTarget.h"

namespace fivefold {

/// Answers whether it used the key; the next listener hears it only if not.
using KeyListener = std::function<bool(const KeyInput&)>;

/// The root of the game's display: it takes the window's events, runs frames on game time, draws the tree and tells
/// what is visible. Layers, back to front: scenes, the overlay scene, `front()` for objects outside every scene, and
/// `top()` for alerts. Time moves only by frame(), so one list of events gives one game at any frame rate.
class Stage final : public HostClient {
public:
    static constexpr Size contentSize{576, 1024};

    Stage(Graphics& graphics, Audio& audio, TextEntry& textEntry);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() override;

    Group& front() { return *front_; }
    Group& top() { return *top_; }
    Group& root() { return root_; }

    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    Assets& assets() { return assets_; }
    Graphics& graphics() { return graphics_; }
    Audio& audio() { return audio_; }
    TextEntry& textEntry() { return textEntry_; }
    SceneManager& scenes() { return scenes_; }
    TouchRouter& touches() { return touches_; }
    Scope& scope() { return scope_; }

    /// Each frame, after timers, tweens, sprites and scene changes, with the frame's length.
    Signal<Millis> enterFrame;
    Signal<SystemEvent> systemEvents;
    /// Heard after the focused text field, in the order added.
    void addKeyListener(Scope& scope, KeyListener listener);

    /// Sends typed text to `target` (a display object that is a KeyboardTarget); empty to type nowhere.
    void setKeyboardFocus(const Handle<DisplayObject>& target);
    /// Types into the focused field, or the first one shown; false when there is none.
    bool type(std::string_view text);

    /// Draws a light-blue marker under each finger, above everything, while on.
    void setTouchMarkers(bool on);

    /// What is visible now; sounds are those played since the last call.
    Inspection look();
    /// Asks to close; running() is false from now on.
    void close() { running_ = false; }

    void touch(const TouchInput& input) override;
    /// Goes to the scroll views under the point, front first, until one uses it.
    void wheel(const WheelInput& input) override;
    void key(const KeyInput& input) override;
    void text(const TextInput& input) override;
    void system(SystemEvent event) override;
    void frame(Millis elapsed) override;
    void draw(Canvas& canvas) override;
    bool running() const override { return running_; }

private:
    KeyboardTarget* focusedTarget() const;
    void settle();

    Graphics& graphics_;
    RecordingAudio audio_;
    TextEntry& textEntry_;
    Scheduler scheduler_;
    Tweens tweens_{scheduler_};
    Animator animator_;
    Assets assets_{graphics_, animator_};
    Group root_;
    std::shared_ptr<Group> scenesLayer_ = std::make_shared<Group>();
    std::shared_ptr<Group> overlayLayer_ = std::make_shared<Group>();
    std::shared_ptr<Group> front_ = std::make_shared<Group>();
    std::shared_ptr<Group> top_ = std::make_shared<Group>();
    SceneManager scenes_;
    TouchRouter touches_;
    Scope scope_;
    struct KeyEntry {
        Lifetime owner;
        KeyListener listener;
    };
    std::vector<KeyEntry> keyListeners_;
    Handle<DisplayObject> keyboardFocus_;
    bool markTouches_ = false;
    std::map<int, Handle<Rectangle>> markers_;
    bool running_ = true;
};

}  // namespace fivefold
