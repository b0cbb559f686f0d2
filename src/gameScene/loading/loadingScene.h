#pragma once

#include <optional>

#include "engine/stage/scene.h"
#include "gameScene/shared/gameContext.h"
#include "gameScene/shared/loadingCover.h"

namespace fivefold {

/// The cover of a scene change: black, touch-blocking, the looping loading animation and a hint. Each time it shows it
/// cleans up after the scene being left and moves the page state on.
class LoadingScene final : public Scene {
public:
    explicit LoadingScene(GameContext& context) : context_(context) {}
    void create() override;
    void show(ScenePhase phase) override;
    void destroy() override;

private:
    void advancePage();

    GameContext& context_;
    std::optional<LoadingCover> cover_;
};

}  // namespace fivefold
