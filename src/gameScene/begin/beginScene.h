#pragma once

#include "engine/display/picture.h"
#include "engine/stage/scene.h"
#include "gameScene/shared/gameContext.h"

namespace fivefold {

/// The logo scene: the studio's mark and the title fade in and out, then the front page follows. A touch skips.
class BeginScene final : public Scene {
public:
    explicit BeginScene(GameContext& context) : context_(context) {}
    void create() override;
    void show(ScenePhase phase) override;

private:
    void leave();

    GameContext& context_;
    Handle<Picture> logo_;
    Handle<Picture> title_;
    bool leaving_ = false;
};

}  // namespace fivefold
