#pragma once

#include <optional>

#include "gameScene/menu/pages/capsulePage.h"
#include "gameScene/menu/pages/mailBoxDialog.h"
#include "gameScene/menu/pages/menuDesk.h"
#include "gameScene/menu/pages/settingsPage.h"
#include "gameScene/menu/pages/storePage.h"

namespace fivefold {

/// The capsule, store and settings pages and the mail box, built into the menu's page groups.
class MenuPages {
public:
    struct Groups {
        Group& capsule;
        Group& store;
        Group& settings;
        Group& header;
        Group& dialogs;
    };

    MenuPages(Stage& stage, Groups groups, GameContext& game, MenuDesk& desk, MenuPageHooks hooks, TeachButtons* teach);

    /// A page switch to `page` is about to happen: false while a paid draw is still on show. Otherwise closes the
    /// pages' dialogs, and choosing the settings fetches the news.
    bool leaving(int page);
    void mailChanged() { mail.refresh(); }
    void newsChanged() { settings.newsChanged(); }

    StorePage store;
    CapsulePage capsule;
    SettingsPage settings;
    MailBoxDialog mail;

private:
    MenuDesk& desk_;
};

}  // namespace fivefold
