#pragma once

#include <functional>

#include "engine/display/group.h"
#include "engine/stage/stage.h"
#include "gameDataSet/language.h"
#include "gameScene/fight/fightSounds.h"

namespace fivefold {

/// The height of the pause menu's plate: a little above the screen's middle. A duel's stands lower, its top clear
/// of the opponent's panel, which lies over the whole field.
inline constexpr double pausePlateY = 1024 * 0.4;
inline constexpr double duelPausePlateY = 490;

/// The pause menu with its leave confirmation, on top of the field. Continue resumes; leave asks first, and its
/// OK leaves the battle. Leaving is not offered during the tutorial.
class PauseMenu {
public:
    struct Actions {
        std::function<void()> resume;
        std::function<void()> leave;
    };

    PauseMenu(Stage& stage, FightSounds& sounds, Actions actions)
        : stage_(stage), sounds_(sounds), actions_(std::move(actions)) {}

    void build(Group& layer, bool teaching, double plateY = pausePlateY);
    void show(bool on);
    bool shown() const { return menu_ && menu_->alpha > 0; }
    bool asking() const { return confirm_ && confirm_->alpha > 0; }

private:
    void ask(bool on);

    Stage& stage_;
    FightSounds& sounds_;
    Actions actions_;
    Handle<Group> menu_, confirm_;
};

/// The battle help page: the help picture and the six points in the player's language. A tap on it closes it.
class HelpPage {
public:
    HelpPage(Stage& stage, std::function<void()> closed) : stage_(stage), closed_(std::move(closed)) {}

    void build(Group& layer, Language language);
    void show();
    bool shown() const { return page_ && page_->alpha > 0; }

private:
    Stage& stage_;
    std::function<void()> closed_;
    Handle<Group> page_;
};

}  // namespace fivefold
