#pragma once

#include <cstddef>
#include <memory>
#include <vector>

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
    void prepareFrontPage(std::size_t next);

    GameContext& context_;
    Handle<Picture> logo_;
    Handle<Picture> title_;
    bool leaving_ = false;
    /// The front page's pictures, decoded ahead; held until this scene goes, by when the front page holds them.
    std::vector<std::shared_ptr<Texture>> prepared_;
};

}  // namespace fivefold
