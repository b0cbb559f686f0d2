#pragma once

#include "gameAnimSet/fighter/fighterAnimSets.h"
#include "gameScene/menu/menuScene.h"
#include "gameScene/menu/pages/menuDesk.h"

namespace fivefold {

/// What the capsule, store and settings pages are handed by the app.
struct MenuPagesServices {
    GameContext& game;
    MenuDesk& desk;
    TeachButtons* teach = nullptr;
    /// Opens the card details page on an owned card, after a draw.
    std::function<void(int posId)> showCard;
    /// Closes that page when the capsule page is left.
    std::function<void()> closeCard;
    std::function<void()> openMakerPage;
    /// The figures' animation sets: a drawn card stands on the capsule's floor as its own figure.
    const FighterAnimSets* animSets = nullptr;
};

/// Builds pages 3 (capsule), 5 (store) and 6 (settings, with the header's mail box) and hands the others to
/// `others`. `services` must outlive every menu the builder serves.
MenuPageBuilder menuPageBuilder(MenuPagesServices& services, MenuPageBuilder others = {});

}  // namespace fivefold
