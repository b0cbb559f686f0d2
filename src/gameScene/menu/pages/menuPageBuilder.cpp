#include "gameScene/menu/pages/menuPageBuilder.h"

#include "gameScene/menu/pages/capsulePage.h"
#include "gameScene/menu/pages/mailBoxDialog.h"
#include "gameScene/menu/pages/settingsPage.h"
#include "gameScene/menu/pages/storePage.h"

namespace fivefold {
namespace {

MenuPageHooks hooksFor(MenuPagesServices& services, MenuScene& menu) {
    return {.choosePage = [&menu](int page) { return menu.menuChoose(page); },
            .showCard =
                [&services, &menu](int posId) {
                    if (!services.showCard) return;
                    services.showCard(posId);
                    menu.headerOverDialogs(true);  // The side buttons lead away from the card, as from the draw.
                },
            .refreshHeader = [&menu, &services] { menu.header().refresh(*services.game.player); },
            .openMakerPage = services.openMakerPage};
}

/// A layer over the header and the menu's own dialogs, for a page's questions.
Group& dialogLayer(MenuScene& menu) {
    return *menu.view().add(std::make_shared<Group>());
}

class CapsuleMenuPage final : public MenuPage {
public:
    CapsuleMenuPage(Group& group, MenuScene& menu, MenuPagesServices& services)
        : page(menu.stage(), group, dialogLayer(menu), services.game, services.desk, hooksFor(services, menu),
               services.teach, services.animSets),
          closeCard_(services.closeCard),
          menu_(menu) {}
    void leave() override {
        page.closeDialogs();
        if (closeCard_) closeCard_();
        menu_.headerOverDialogs(false);
    }
    bool holdsMenu() const override { return page.drawing(); }

    CapsulePage page;

private:
    std::function<void()> closeCard_;
    MenuScene& menu_;
};

class StoreMenuPage final : public MenuPage {
public:
    StoreMenuPage(Group& group, MenuScene& menu, MenuPagesServices& services)
        : page(menu.stage(), group, group, services.game, services.desk, hooksFor(services, menu)) {}
    void leave() override { page.pageLeft(); }

    StorePage page;
};

/// The settings page, and the mail box whose envelope sits in the header: built last, once the menu is whole.
class SettingsMenuPage final : public MenuPage {
public:
    SettingsMenuPage(Group& group, MenuScene& menu, MenuPagesServices& services)
        : envelope_(menu.headerLayer()),
          layer_(dialogLayer(menu)),
          desk_(services.desk),
          page(menu.stage(), group, layer_, services.game, services.desk, hooksFor(services, menu)),
          mail(menu.stage(), envelope_, *menu.underHeader().add(std::make_shared<Group>()), layer_, services.game,
               services.desk, hooksFor(services, menu)) {
        desk_.mailChanged.connect(scope_, [this] { mail.refresh(); });
        desk_.newsChanged.connect(scope_, [this] { page.newsChanged(); });
        desk_.transferCode.connect(scope_, [this](const std::string& code) { page.showTransferCode(code); });
        // The envelope opens the mail box on every page, and every switch closes it; the news list and its mark are
        // drawn again from the news held at every switch.
        menu.pageSwitched.connect(scope_, [this](int) {
            mail.close();
            page.newsChanged();
        });
    }
    void enter() override {
        page.newsChanged();
        if (desk_.fetchNews) desk_.fetchNews();
    }
    void leave() override {
        page.closeAll();
        mail.close();
    }

private:
    Group& envelope_;  ///< The header's, under the mail box it opens and under every dialog's dim.
    Group& layer_;
    MenuDesk& desk_;
    Scope scope_;

public:
    SettingsPage page;
    MailBoxDialog mail;
};

}  // namespace

MenuPageBuilder menuPageBuilder(MenuPagesServices& services, MenuPageBuilder others) {
    return
        [&services, others = std::move(others)](int page, Group& group, MenuScene& menu) -> std::unique_ptr<MenuPage> {
            switch (page) {
                case 3: return std::make_unique<CapsuleMenuPage>(group, menu, services);
                case 5: return std::make_unique<StoreMenuPage>(group, menu, services);
                case 6: return std::make_unique<SettingsMenuPage>(group, menu, services);
                default: return others ? others(page, group, menu) : nullptr;
            }
        };
}

}  // namespace fivefold
