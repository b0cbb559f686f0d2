#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/display/picture.h"
#include "engine/stage/scene.h"

namespace fivefold {

/// Changes scenes with their phases and fades, and shows one overlay scene above them. Requests take effect from
/// the next frame on, one after the other; touches wait while a change runs. A fade of t ms fades the old view out
/// over t/2 and the new one in over t/2.
class SceneManager {
public:
    SceneManager(Stage& stage, Group& scenes, Group& overlays);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    void add(std::string name, SceneFactory factory);

    /// Hides an overlay at once, then changes to the scene `name`; an unknown name or the current scene is ignored.
    void gotoScene(std::string_view name, Millis fade = {});
    /// A modal overlay takes every touch that its own view does not.
    void showOverlay(std::string_view name, Millis fade = {}, bool modal = true);
    void hideOverlay(Millis fade = {});
    /// Destroys every scene that is not on the screen.
    void removeHidden();
    /// On (the default), a scene that leaves the screen is destroyed, so each entry creates it anew.
    void setRecycleOnSceneChange(bool on) { recycle_ = on; }

    const std::string& current() const;
    const std::string& overlay() const;
    Scene* find(std::string_view name) const;
    bool changing() const { return active_.has_value() || !requests_.empty(); }

    /// Runs requests and fades; the stage calls it each frame.
    void advance(Millis elapsed);

private:
    enum class Kind { change, showOverlay, hideOverlay };
    struct Request {
        Kind kind;
        std::string name;
        Millis fade{};
        bool modal = true;
    };
    struct Running {
        Request request;
        Scene* leaving = nullptr;
        Scene* coming = nullptr;
        Millis elapsed{};
    };

    void begin(const Request& request);
    bool step(Running& running, Millis elapsed);
    void finish(Running& running);
    Scene* enter(const std::string& name, Group& layer);
    void discard(Scene* scene);

    Stage& stage_;
    Group& scenes_;
    Group& overlays_;
    std::map<std::string, SceneFactory, std::less<>> factories_;
    std::map<std::string, std::unique_ptr<Scene>, std::less<>> live_;
    std::vector<std::unique_ptr<Scene>> discarded_;  ///< Freed after the frame that discarded them.
    std::deque<Request> requests_;
    std::optional<Running> active_;
    Scene* current_ = nullptr;
    Scene* overlay_ = nullptr;
    Handle<Rectangle> blocker_;
    bool recycle_ = true;
};

}  // namespace fivefold
