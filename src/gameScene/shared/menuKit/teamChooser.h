#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/player/player.h"
#include "gameScene/shared/menuKit/teamPager.h"
#include "gameScene/shared/pagedScrollView.h"

namespace fivefold {

class Stage;

/// The team choice before a battle, the same for a stage, a raid and a duel: a page for every team, side by side in
/// a paged view that a sideways swipe or the arrows slide on by one team; each page holds the team's five cards in
/// rows, each with its passive ability or, after the toggle, its active skill; OK and a back button. It draws from
/// the record each time it opens; turning to a team makes it the battle team (`currentteam`), as the team page and
/// the launch read it.
class TeamChooser {
public:
    /// Answers whether the battle starts; a refused team keeps the choice open, behind what says why.
    using Choose = std::function<bool(int team)>;

    /// The counter, the levels and the skill costs draw in `fonts`' teamfont, listzonefont and expfont.
    TeamChooser(Stage& stage, Group& layer, const Catalogue& catalogue, Player& player, Language language,
                const BitmapText* fonts);
    TeamChooser(const TeamChooser&) = delete;
    TeamChooser& operator=(const TeamChooser&) = delete;
    ~TeamChooser() {
        if (group_) group_->removeSelf();
    }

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
    /// Switches the rows between the cards' passive abilities (shown first) and their active skills.
    /// The face of the toggle on show: it names the rows a tap turns to.
    Handle<PushButton> skillToggle() const { return skills_ ? abilityFace_ : skillFace_; }
    bool showsSkills() const { return skills_; }
    /// The heading of row 0 to 4 of the team shown: the ability's or the skill's name, empty for an empty slot.
    const Text* rowHeading(std::size_t row) const;
    Handle<PagedScrollView> pages() const { return view_; }

    /// Heard as an arrow is pressed and as the toggle is tapped, for the button sound.
    std::function<void()> clicked;
    /// Whether the press of OK being answered was a drag, ending 10 units or more above or below where it began: it
    /// launches nothing, and only says so when the stamina falls short.
    bool dragged() const { return dragged_; }

private:
    /// One team's page: its five rows in both faces, the passive abilities and the active skills.
    struct Page {
        Handle<Group> abilities, skills;
        std::array<Handle<Text>, 5> abilityNames, skillNames;
    };

    bool dragged_ = false;

    bool onButton(const TouchEvent& event);
    void fight();
    void buildPages(Assets& assets);
    void buildRow(Page& page, Group& group, std::size_t slot, const OwnedCard* card);
    void showFace();

    Assets& assets_;
    const BitmapText* fonts_;
    const Catalogue& catalogue_;
    Player& player_;
    Language language_;
    Handle<Group> group_;
    Handle<PagedScrollView> view_;
    std::vector<Page> pages_;
    Handle<PushButton> fight_, back_, skillFace_, abilityFace_;
    bool skills_ = false;
    std::optional<TeamPager> pager_;
    Choose choose_;
    std::function<void()> backed_;
    Scope scope_;
};

}  // namespace fivefold
