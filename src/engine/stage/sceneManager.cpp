/*
 * Queues requests for scene and overlay changes and runs them one at a time from advance().
 * begin() sends the "will" phases and brings the coming scene in, step() sets the opacities of the
 * fade, and finish() updates the current scene or overlay and sends the "did" phases. Scenes are
 * owned by `live_`; the raw pointers elsewhere only refer to them. A scene that is discarded moves
 * to `discarded_` and is freed at the start of a later advance().
 */
#include "engine/stage/sceneManager.h"

#include <algorithm>

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"

namespace fivefold {

SceneManager::SceneManager(Stage& stage, Group& scenes, Group& overlays)
    : stage_(stage), scenes_(scenes), overlays_(overlays) {}

// Only scenes still in `live_` need ending here; those in `discarded_` have been through destroy()
// already.
SceneManager::~SceneManager() {
    for (auto& [name, scene] : live_) {
        scene->destroy();
        scene->scope_.cancel();
    }
}

void SceneManager::add(std::string name, SceneFactory factory) {
    factories_[std::move(name)] = std::move(factory);
}

void SceneManager::gotoScene(std::string_view name, Millis fade) {
    requests_.push_back({Kind::change, std::string(name), fade});
}

void SceneManager::showOverlay(std::string_view name, Millis fade, bool modal) {
    requests_.push_back({Kind::showOverlay, std::string(name), fade, modal});
}

void SceneManager::hideOverlay(Millis fade) {
    requests_.push_back({Kind::hideOverlay, {}, fade});
}

void SceneManager::removeHidden() {
    // Collected first, because discard() erases from `live_` and would upset a loop over it.
    std::vector<Scene*> hidden;
    for (const auto& [name, scene] : live_) {
        const bool inUse = scene.get() == current_ || scene.get() == overlay_ ||
                           (active_ && (scene.get() == active_->coming || scene.get() == active_->leaving));
        if (!inUse) hidden.push_back(scene.get());
    }
    for (Scene* scene : hidden) discard(scene);
}

const std::string& SceneManager::current() const {
    static const std::string none;
    return current_ ? current_->name() : none;
}

const std::string& SceneManager::overlay() const {
    static const std::string none;
    return overlay_ ? overlay_->name() : none;
}

Scene* SceneManager::find(std::string_view name) const {
    const auto found = live_.find(name);
    return found == live_.end() ? nullptr : found->second.get();
}

void SceneManager::advance(Millis elapsed) {
    discarded_.clear();
    while (true) {
        if (!active_) {
            if (requests_.empty()) return;
            const Request request = requests_.front();
            requests_.pop_front();
            begin(request);
            // The request was ignored, for example for an unknown name, so the next one gets its
            // turn in the same frame.
            if (!active_) continue;
        }
        if (!step(*active_, elapsed)) return;
        // The change is copied out and `active_` cleared before the "did" phases run, so code
        // called from them finds this change over. A request they add is picked up by this same
        // loop.
        Running done = *active_;
        active_.reset();
        finish(done);
        elapsed = {};  // What follows starts in this frame but runs from the next.
    }
}

void SceneManager::begin(const Request& request) {
    Running running{.request = request};
    switch (request.kind) {
        case Kind::change: {
            // Compared when the request's turn comes, not when it was made. An ignored change
            // returns before the overlay is touched, so the overlay stays.
            if (!factories_.contains(request.name) || (current_ && current_->name() == request.name)) return;
            if (overlay_) {
                Running closing{.request = {Kind::hideOverlay}, .leaving = overlay_};
                overlay_->hide(ScenePhase::will);
                finish(closing);
            }
            // The leaving scene lets go of what it holds (its tweens, its sounds) before the coming one is built,
            // so that nothing the new scene starts at its creation is stopped with the old.
            running.leaving = current_;
            if (running.leaving) running.leaving->hide(ScenePhase::will);
            running.coming = enter(request.name, scenes_);
            break;
        }
        case Kind::showOverlay: {
            if (!factories_.contains(request.name)) return;
            // An open overlay closes without a fade, even when the same name is asked for again.
            // finish() discards it whatever `recycle_` says, so enter() then builds a new one.
            if (overlay_) {
                Running closing{.request = {Kind::hideOverlay}, .leaving = overlay_};
                overlay_->hide(ScenePhase::will);
                finish(closing);
            }
            if (request.modal) {
                // Added ahead of the overlay's view, so that it lies beneath the view and gets
                // only the touches the view leaves.
                blocker_ = overlays_.add(makeBlocker());
            }
            running.coming = enter(request.name, overlays_);
            break;
        }
        case Kind::hideOverlay:
            if (!overlay_) return;
            running.leaving = overlay_;
            running.leaving->hide(ScenePhase::will);
            break;
    }
    if (running.coming) {
        // Set before the "will" phase and the first step, so a fading scene does not flash up at
        // full opacity.
        running.coming->view().alpha = request.fade > Millis{} ? 0 : 1;
        running.coming->show(ScenePhase::will);
    }
    active_ = running;
}

bool SceneManager::step(Running& running, Millis elapsed) {
    running.elapsed += elapsed;
    const Millis fade = running.request.fade;
    // Without a fade the change is over at once; this also keeps zero out of the divisions below.
    if (fade <= Millis{}) return true;
    // With a leaving scene, a change of 500 ms has parts of 250 ms: at 100 ms the old view is at
    // 0.6 and the new one at 0, and at 375 ms they are at 0 and 0.5. The first scene and overlays
    // use the full time for their single fade.
    const bool halves = running.request.kind == Kind::change && running.leaving;
    const Millis part = halves ? fade / 2 : fade;
    const double out = std::min(1.0, running.elapsed / part);
    const double in = std::clamp((running.elapsed - (halves ? part : Millis{})) / part, 0.0, 1.0);
    if (running.leaving) running.leaving->view().alpha = 1 - out;
    if (running.coming) running.coming->view().alpha = in;
    return running.elapsed >= fade;
}

void SceneManager::finish(Running& running) {
    Scene* leaving = running.leaving;
    Scene* coming = running.coming;
    if (coming) coming->view().alpha = 1;
    // Updated ahead of the "did" phases, so current() and overlay() already give the new state
    // inside them.
    switch (running.request.kind) {
        case Kind::change: current_ = coming; break;
        case Kind::showOverlay: overlay_ = coming; break;
        case Kind::hideOverlay:
            overlay_ = nullptr;
            if (auto blocker = blocker_.get()) blocker->removeSelf();
            break;
    }
    if (leaving) {
        leaving->view().visible = false;
        // A scene kept with recycling off stays in its layer, hidden but at full opacity, until
        // enter() shows it again.
        leaving->view().alpha = 1;
        leaving->hide(ScenePhase::did);
        if (recycle_ || running.request.kind != Kind::change) discard(leaving);
    }
    if (coming) coming->show(ScenePhase::did);
}

Scene* SceneManager::enter(const std::string& name, Group& layer) {
    // A kept scene comes back as it was left: create() does not run a second time.
    if (const auto found = live_.find(name); found != live_.end()) {
        Scene* scene = found->second.get();
        layer.add(scene->view_);
        scene->view_->visible = true;
        return scene;
    }
    auto made = factories_.at(name)();
    Scene* scene = made.get();
    // All of this precedes create(), which may therefore use stage(), name() and view(), and can
    // be found by name through find().
    scene->stage_ = &stage_;
    scene->name_ = name;
    layer.add(scene->view_);
    live_[name] = std::move(made);
    scene->create();
    return scene;
}

void SceneManager::discard(Scene* scene) {
    const auto found = std::ranges::find_if(live_, [&](const auto& entry) { return entry.second.get() == scene; });
    // Not found when it was discarded before, say by a removeHidden() called from its own hide();
    // destroy() then does not run twice.
    if (found == live_.end()) return;
    // The scope and the view are still intact while destroy() runs. The object outlives this call
    // in `discarded_`, so a caller such as finish() does not hold a dangling pointer.
    scene->destroy();
    scene->scope_.cancel();
    scene->view_->removeSelf();
    discarded_.push_back(std::move(found->second));
    live_.erase(found);
}

}  // namespace fivefold
