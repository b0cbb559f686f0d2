/*
 * Draws a fixed menu picture with the player's name, starts the menu music and marks the shared
 * page state as inMenu, both on creation and once the scene has finished showing.
 */
#include "app/menuStandIn.h"

#include "engine/stage/stage.h"
#include "gameFunction/datahandle/shellRecords.h"

namespace fivefold {

void MenuStandIn::create() {
    Assets& assets = stage().assets();
    context_.page = page::inMenu;
    context_.sounds.setMusic(SoundSet::menu);
    // The header lies on top, the background below it, as the menu lays them out.
    auto background = view().add(assets.picture("appDownload/menu/menubg.png"));
    background->anchor = {0, 0};
    background->y = 130;
    auto header = view().add(assets.picture("appDownload/menu/menu.png"));
    header->anchor = {0, 0};
    auto name = view().add(assets.text(context_.player ? context_.player->name : "",
                                       {.size = 26, .color = {1, 1, 1, 1}, .bold = true, .outline = 2}));
    // Anchored at its left edge and vertical middle, a name of any length starts at x 150 and is
    // centred on y 40.
    name->anchor = {0, 0.5};
    name->setPosition({150, 40});
}

void MenuStandIn::show(ScenePhase phase) {
    if (phase == ScenePhase::did) context_.page = page::inMenu;
}

}  // namespace fivefold
