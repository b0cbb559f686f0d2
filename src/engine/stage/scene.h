#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/scope.h"
#include "engine/display/group.h"

namespace fivefold {

class Stage;

enum class ScenePhase { will, did };

/// One screen of the game. Its view and its scope live from create to destroy: everything the scene builds goes
/// into `view()`, and every timer, tween and subscription it starts belongs to `scope()`.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    virtual void create() {}
    /// "will" before the scene comes on, "did" once its fade has ended.
    virtual void show(ScenePhase) {}
    virtual void hide(ScenePhase) {}
    virtual void destroy() {}

    Group& view() { return *view_; }
    Handle<Group> viewHandle() const { return view_; }
    Scope& scope() { return scope_; }
    Stage& stage() { return *stage_; }
    const std::string& name() const { return name_; }

private:
    friend class SceneManager;
    std::shared_ptr<Group> view_ = std::make_shared<Group>();
    Scope scope_;
    Stage* stage_ = nullptr;
    std::string name_;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

}  // namespace fivefold
