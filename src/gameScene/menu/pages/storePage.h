#pragma once

#include <array>
#include <optional>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/widget/pushButton.h"
#include "gameFunction/menu/store.h"
#include "gameScene/menu/pages/menuDesk.h"
#include "gameScene/shared/gameContext.h"
#include "gameScene/shared/menuKit/confirmDialog.h"

namespace fivefold {

/// Page 5: five goods for one soul each. A good's button asks first, showing the value before and after, or tells
/// that the good is at its maximum. Its questions lie on the page, under the header, so the side buttons stay
/// free while one is open.
class StorePage {
public:
    static constexpr std::size_t goodCount = 5;

    StorePage(Stage& stage, Group& page, Group& dialogs, GameContext& game, MenuDesk& desk, MenuPageHooks hooks);

    Handle<PushButton> goodButton(StoreGood good) const { return buttons_.at(static_cast<std::size_t>(good)); }
    /// The open question or notice, if any.
    ConfirmDialog* dialog() { return dialog_ ? &*dialog_ : nullptr; }
    void closeDialogs() {
        dialog_.reset();
        asking_.reset();
    }
    /// A page switch: the questions for stamina, a team and card places close; those for item and possession places
    /// wait for the player's return.
    void pageLeft();

private:
    void ask(StoreGood good);
    void buy(StoreGood good);
    void tell(std::string text, std::string panel = {});

    Stage& stage_;
    Group& dialogs_;
    GameContext& game_;
    MenuDesk& desk_;
    MenuPageHooks hooks_;
    std::array<Handle<PushButton>, goodCount> buttons_;
    std::optional<ConfirmDialog> dialog_;
    std::optional<StoreGood> asking_;  ///< The good whose question is open.
    Scope scope_;
};

}  // namespace fivefold
