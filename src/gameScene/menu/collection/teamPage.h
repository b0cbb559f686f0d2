#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/ports/assetFiles.h"
#include "engine/widget/pushButton.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/menu/teamEditing.h"
#include "gameFunction/player/player.h"
#include "gameScene/menu/collection/entryPopUp.h"
#include "gameScene/menu/collection/slotFigures.h"
#include "gameScene/menu/teachButtons.h"
#include "gameScene/shared/bitmapText.h"
#include "gameScene/shared/menuKit/tileGrid.h"
#include "gameScene/shared/pagedScrollView.h"

namespace fivefold {

class Stage;

/// The team page: the team shown (the current team, paged by the arrows), its five slots and the cards owned
/// below. A card's pop-up puts it in hand and the marked slots take it; a tap on a filled slot swaps it with
/// another; the remove tile empties slots. The editing mode is one value and ends with its markers.
class TeamPage {
public:
    struct Hooks {
        std::function<void(int posId)> details;  ///< A card's details button, or a long press on a slot.
        std::function<void()> changed;           ///< The team was edited: upload at the next page switch.
        std::function<void()> sortCards;         ///< The sort button: the cards' sort panel.
        std::function<void()> buttonSound;
    };

    static constexpr auto longPress = 600ms;
    static constexpr double slotSlide = 5;  // A held slot gives up its long press beyond this slide.

    /// The grid's first cell, the remove tile, carries this `posId`.
    static constexpr int removeTile = 0;

    TeamPage(Stage& stage, Group& page, Group& dialogs, Player& player, const Catalogue& catalogue, Language language,
             Hooks hooks, TeachButtons* teach = nullptr, AssetFiles* files = nullptr,
             const BitmapText* fonts = nullptr);
    TeamPage(const TeamPage&) = delete;
    TeamPage& operator=(const TeamPage&) = delete;
    ~TeamPage();

    /// Draws the team and the grid again from the record, and ends any editing mode.
    void refresh();
    /// A page switch: pop-ups close and the mode ends.
    void reset();
    void page(int step);

    const TeamEdit& edit() const { return edit_; }
    Handle<TeamSlot> slot(int n) const { return slots_.at(static_cast<std::size_t>(n - 1)); }
    bool marked(int n) const { return markers_.at(static_cast<std::size_t>(n - 1))->visible; }
    Handle<PushButton> arrow(bool right) const { return right ? right_ : left_; }
    TileGrid& grid() { return *grid_; }
    EntryPopUp& popUp() { return *popUp_; }
    /// The team the slots show and edit, as of the last drawing.
    int shownTeam() const { return shown_; }
    /// The team shown and the number of teams, "1/2".
    const std::string& title() const { return title_->text(); }
    /// The cards owned and the card box's size.
    const std::string& cardCount() const { return count_->text(); }
    Handle<PushButton> sortButton() const { return sort_; }

private:
    int shown_ = 0;
    void setEdit(TeamEdit edit);
    bool onSlot(const TouchEvent& event, int n);
    void onCard(int posId);
    void redrawSlots();
    /// Draws the team and the grid again, keeping the mode.
    void redraw();
    void buildStrip();

    Stage& stage_;
    Player& player_;
    const Catalogue& catalogue_;
    Language language_;
    Hooks hooks_;
    TeachButtons* teach_;
    const BitmapText* fonts_;  ///< The party marks' lettering.
    TeamEdit edit_;
    Handle<Group> group_;
    Handle<BitmapString> title_, count_;
    /// One page of five slots for each team; the slots of the current team's page are the ones that edit.
    Handle<PagedScrollView> strip_;
    std::vector<std::array<Handle<TeamSlot>, 5>> teamSlots_;
    std::vector<std::array<Handle<SlotFigures>, 5>> teamFigures_;  ///< Under each slot of `teamSlots_`.
    std::array<Handle<TeamSlot>, 5> slots_;
    std::array<Handle<DisplayObject>, 5> markers_;
    Handle<PushButton> left_, right_, sort_;
    Handle<TileGrid> grid_;
    std::optional<EntryPopUp> popUp_;
    std::optional<int> held_;  ///< The slot whose touch may still be a tap.
    Scope pressScope_;         ///< The long press of the slot held, cancelled when its touch ends.
    Scope scope_;
};

}  // namespace fivefold
