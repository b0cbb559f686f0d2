#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/player/player.h"
#include "gameScene/shared/menuKit/cardTile.h"
#include "gameScene/shared/menuKit/teamPager.h"

namespace fivefold {

class Stage;

/// The team choice before a battle, the same for a stage, a raid and a duel: one team at a time with its five
/// cards, arrows to the others, "Fight" and a back button. It draws from the record each time it opens.
class TeamChooser {
public:
    /// Answers whether the battle starts; a refused team keeps the choice open, behind what says why.
    using Choose = std::function<bool(int team)>;

    /// With `cardInfo` each card's passive or skill stands in a row under the cards, and a toggle turns all rows
    /// between the two; every opening starts at the passives.
    TeamChooser(Stage& stage, Group& layer, const Catalogue& catalogue, const Player& player, Language language,
                bool cardInfo = false);
    TeamChooser(const TeamChooser&) = delete;
    TeamChooser& operator=(const TeamChooser&) = delete;
    ~TeamChooser() { group_->removeSelf(); }

    /// Shows the battle team first. `choose` hears the chosen team once per tap of "Fight" and closes the choice
    /// before it is called, so that a second tap finds nothing; `back` hears the back button.
    void open(Choose choose, std::function<void()> back);
    void close();
    bool isOpen() const { return group_->visible; }
    int shownTeam() const { return pager_->team(); }
    void showTeam(int number) { pager_->show(number); }

    Handle<PushButton> fightButton() const { return fight_; }
    Handle<PushButton> backButton() const { return back_; }
    Handle<PushButton> arrow(bool right) const { return pager_->arrow(right); }
    /// The toggle shown names what a tap brings up: the skill button while the passives show, and back.
    Handle<PushButton> skillButton() const { return skillButton_; }
    Handle<PushButton> passiveButton() const { return passiveButton_; }
    bool showsSkills() const { return showsSkills_; }
    /// The info row of slot `slot` (0 to 4): the name line and the note.
    Handle<Text> infoName(std::size_t slot) const { return rows_[slot].name; }
    Handle<Text> infoNote(std::size_t slot) const { return rows_[slot].note; }

private:
    bool onButton(const TouchEvent& event);
    void fight();
    void redraw(int team);
    void buildInfo(Assets& assets);
    void drawInfo();
    void showSkills(bool skills);
    struct InfoRow {
        Handle<Picture> skillMark, passiveMark;
        Handle<Text> name, note;
    };

    Stage& stage_;
    const Catalogue& catalogue_;
    const Player& player_;
    Language language_;
    Handle<Group> group_;
    std::array<Handle<CardTile>, 5> tiles_;
    Handle<PushButton> fight_, back_, skillButton_, passiveButton_;
    std::array<InfoRow, 5> rows_;
    std::array<const OwnedCard*, 5> shownCards_{};
    bool cardInfo_ = false, showsSkills_ = false;
    std::optional<TeamPager> pager_;
    Choose choose_;
    std::function<void()> backed_;
    Scope scope_;
};

}  // namespace fivefold
