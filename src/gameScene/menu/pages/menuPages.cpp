/*
 * Builds the capsule, store and settings pages and the mail box over one shared set of services,
 * and clears their dialogs before the menu switches pages.
 */
#include "gameScene/menu/pages/menuPages.h"

namespace fivefold {

MenuPages::MenuPages(Stage& stage, Groups groups, GameContext& game, MenuDesk& desk, MenuPageHooks hooks,
                     TeachButtons* teach)
    : store(stage, groups.store, groups.dialogs, game, desk, hooks),
      capsule(stage, groups.capsule, groups.dialogs, game, desk, hooks, teach),
      settings(stage, groups.settings, groups.dialogs, game, desk, hooks),
      mail(stage, groups.header, groups.dialogs, game, desk, hooks),
      desk_(desk) {}

bool MenuPages::leaving(int page) {
    // Asked before anything closes, so a refused switch leaves every dialog as it was.
    if (capsule.drawing()) return false;
    store.closeDialogs();
    capsule.closeDialogs();
    settings.closeAll();
    mail.close();
    if (page == 6 && desk_.fetchNews) desk_.fetchNews();
    return true;
}

}  // namespace fivefold
