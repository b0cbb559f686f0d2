#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "gameFunction/player/player.h"
#include "gameScene/shared/menuKit/cardTile.h"
#include "gameScene/shared/menuKit/confirmDialog.h"

namespace fivefold {

class Stage;

/// The team choice before a battle, the same for a stage, a raid and a duel: one team at a time with its five
/// cards, arrows to the others, "Fight" and a back button. It draws from the record each time it opens.
class TeamChooser {
public:
    using Choose = std::function<void(int team)>;

    TeamChooser(Stage& stage, Group& layer, const Player& player, Language language);
    TeamChooser(const TeamChooser&) = delete;
    TeamChooser& operator=(const TeamChooser&) = delete;
    ~TeamChooser() { group_->removeSelf(); }

    /// Shows the battle team first. `choose` hears the chosen team once per opening; `back` hears the back button.
    void open(Choose choose, std::function<void()> back);
    void close();
    bool isOpen() const { return group_->visible; }
    int shownTeam() const { return team_; }
    void showTeam(int number);

    Handle<PushButton> fightButton() const { return fight_; }
    Handle<PushButton> backButton() const { return back_; }
    Handle<PushButton> arrow(bool right) const { return right ? right_ : left_; }

private:
    bool onButton(const TouchEvent& event);
    void fight();
    void redraw();

    Stage& stage_;
    const Player& player_;
    Language language_;
    Handle<Group> group_;
    Handle<Text> title_;
    std::array<Handle<CardTile>, 5> tiles_;
    Handle<PushButton> fight_, back_, left_, right_;
    std::optional<ConfirmDialog> notice_;
    Choose choose_;
    std::function<void()> backed_;
    int team_ = 1;
    Scope scope_;
};

}  // namespace fivefold
