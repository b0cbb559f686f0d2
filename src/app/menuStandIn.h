#pragma once

#include "engine/stage/scene.h"
#include "gameScene/shared/gameContext.h"

namespace fivefold {

/// Where the start chain hands over until the menu is built: the menu's background and header, the player's name,
/// and the page state "InMenu". It offers nothing to touch.
class MenuStandIn final : public Scene {
public:
    explicit MenuStandIn(GameContext& context) : context_(context) {}
    void create() override;
    void show(ScenePhase phase) override;

private:
    GameContext& context_;
};

}  // namespace fivefold
