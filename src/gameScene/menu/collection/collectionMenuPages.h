#pragma once

#include <functional>
#include <memory>

#include "gameScene/menu/collection/collectionPages.h"
#include "gameScene/menu/menuPage.h"
#include "gameScene/shared/gameContext.h"

namespace fivefold {

class MenuScene;

/// What the app adds for the collection to what every screen shares.
struct CollectionSetup {
    const GameSet& gameSet;
    std::function<UnixTime()> now;
    std::function<void()> savePlayer;   ///< Writes the record's file.
    std::function<void()> detailsBack;  ///< The card details' back button closed that page.
    TeachButtons* teach = nullptr;
    const FighterAnimSets* animSets = nullptr;  ///< The card's figure in the strengthening effect.
};

/// The collection's share of the menu's page builder. Page 2 builds the team page and, into the menu's group of
/// page 4, the box page, which share the card details and the pickers; page 4 answers the box page; other pages
/// answer nothing.
class CollectionMenuPages {
public:
    CollectionMenuPages(GameContext& game, CollectionSetup setup) : game_(game), setup_(std::move(setup)) {}

    std::unique_ptr<MenuPage> build(int page, Group& group, MenuScene& menu);
    /// The pages, once page 2 is built.
    CollectionPages* pages() const { return pages_.get(); }

private:
    GameContext& game_;
    CollectionSetup setup_;
    std::shared_ptr<CollectionPages> pages_;
};

}  // namespace fivefold
