/*
 * Builds the collection's pages when the menu asks for the team page, and answers both the team
 * and the box page with small page objects sharing that one set. The team page therefore has to be
 * built before the box page.
 */
#include "gameScene/menu/collection/collectionMenuPages.h"

#include "gameScene/menu/menuScene.h"

namespace fivefold {
namespace {

/// One menu page of the collection: it leaves by closing every pop-up, picker and effect of the collection.
class CollectionMenuPage final : public MenuPage {
public:
    // Shares ownership, so the pages live as long as a menu page still refers to them.
    explicit CollectionMenuPage(std::shared_ptr<CollectionPages> pages) : pages_(std::move(pages)) {}
    void leave() override { pages_->leave(); }

private:
    std::shared_ptr<CollectionPages> pages_;
};

}  // namespace

std::unique_ptr<MenuPage> CollectionMenuPages::build(int page, Group& group, MenuScene& menu) {
    if (page == CollectionPages::teamPage) {
        auto& dialogs = *menu.underHeader().add(make<Group>());  // The side buttons stay free over them.
        // The callbacks keep `this` and a reference to `menu`, so both must outlive the pages.
        // `teach` is decided here once, from the player's state at building time.
        pages_ = std::make_shared<CollectionPages>(
            CollectionServices{.stage = menu.stage(),
                               .player = game_.player.value(),
                               .catalogue = game_.catalogue,
                               .gameSet = setup_.gameSet,
                               .language = game_.language(),
                               .now = setup_.now,
                               .savePlayer = setup_.savePlayer,
                               .saveAccount = [this] { game_.calls.saveAccount(); },
                               .showPage = [&menu](int shown) { menu.menuChoose(shown); },
                               .detailsBack = setup_.detailsBack,
                               .teach = game_.player->teaching ? setup_.teach : nullptr,
                               .effect = {.files = &game_.assetFiles,
                                          .animSets = setup_.animSets,
                                          .sound = [this](std::string_view key) { game_.sounds.soundPlay(key); }},
                               .fonts = &game_.bitmapText,
                               .overHeader = &menu.overHeader()},
            group, *menu.pageGroup(CollectionPages::boxPage), dialogs);
    }
    // Asked for the box page while `pages_` is still empty, this falls through to null.
    if ((page == CollectionPages::teamPage || page == CollectionPages::boxPage) && pages_)
        return std::make_unique<CollectionMenuPage>(pages_);
    return nullptr;
}

}  // namespace fivefold
