#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/menu/collectionFilters.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"
#include "gameScene/menu/collection/dialogSlot.h"
#include "gameScene/menu/collection/entryPopUp.h"
#include "gameScene/menu/teachButtons.h"
#include "gameScene/shared/bitmapText.h"
#include "gameScene/shared/menuKit/confirmDialog.h"
#include "gameScene/shared/menuKit/tileGrid.h"

namespace fivefold {

class Stage;

/// What the box page is handed.
struct BoxServices {
    Stage& stage;
    Player& player;
    const Catalogue& catalogue;
    const GameSet& gameSet;
    Language language = Language::english;
    std::function<UnixTime()> now;
    std::function<void(int posId)> details;  ///< A card's details button.
    std::function<void()> savePlayer;        ///< Writes the record after every change.
    TeachButtons* teach = nullptr;           ///< Given while the tutorial runs.
    const BitmapText* fonts = nullptr;       ///< The party marks' lettering.
    std::function<void()> buttonSound;
    Group* overHeader = nullptr;  ///< Where the in-team notice covers the whole screen; else with the questions.
};

/// The box page: the cards, possessions and items owned, each in a list of its own under its button, with a sort
/// panel. A tap on a tile opens the entry's pop-up, whose buttons call a rule and show the answer. Opened as a picker,
/// one box shows with its filter and the pop-up's action hands the chosen entry back instead.
///
/// The page builds in four steps so that no frame carries it whole: the page and its boxes at once, then 200 ms apart
/// the item list, the possession list and the card list. A box button touched before its list is there does nothing.
class BoxPage {
public:
    enum class Tab { cards, possessions, items };
    using Chosen = std::function<void(int posId)>;

    BoxPage(BoxServices services, Group& page, Group& dialogs);
    BoxPage(const BoxPage&) = delete;
    BoxPage& operator=(const BoxPage&) = delete;
    ~BoxPage();

    void showTab(Tab tab);
    Tab tab() const { return tab_; }
    /// The box of `tab` as a picker: tiles dim by `mode`, the pop-up's choose button answers `chosen`, and the picker's
    /// way out (the strip's OK while choosing items to strengthen with, the return button while choosing a possession
    /// to wear) answers `finished` and makes the box the page's own again. Lists not yet built are built at once.
    void pick(Tab tab, PickingMode mode, Chosen chosen, std::function<void()> finished = {});
    bool picking() const { return mode_ != PickingMode::box; }
    /// The OK on the strip of the strengthening picker.
    Handle<PushButton> doneButton() const { return done_; }
    /// The list of `tab`, or nothing while the page has not built it yet.
    Handle<TileGrid> list(Tab tab) const { return lists_[index(tab)]; }
    /// A page switch or a return: every pop-up and dialog closes and the box is the page's own again.
    void reset();
    /// Draws the grid again from the record.
    void refresh();

    /// The sort panel of `list` (the box shown by default), its current order marked; it closes by a choice or a
    /// page switch.
    void openSort(std::optional<Tab> list = {});
    /// Sorts the panel's list (else the box shown) by its n-th order (0 ..), stores the order and writes the record.
    void sortBy(int order);
    bool sortOpen() const { return static_cast<bool>(sortPanel_); }

    /// The list of the box shown.
    TileGrid& grid() { return *lists_[index(tab_)]; }
    bool popUpOpen() const { return popUp_ && popUp_->isOpen(); }
    Handle<PushButton> popUpButton(std::size_t n) const { return popUp_ ? popUp_->button(n) : Handle<PushButton>{}; }
    /// The three buttons that open a box.
    Handle<PushButton> tabButton(Tab tab) const { return tabs_[static_cast<std::size_t>(tab)]; }
    bool boxOpen() const { return opened_->visible; }
    Handle<PushButton> backButton() const { return back_; }
    ConfirmDialog* dialog() { return dialog_.get(); }

    static constexpr std::size_t index(Tab tab) { return static_cast<std::size_t>(tab); }

private:
    void buildItems();
    void buildPossessions();
    void buildCards();
    void buildRest();
    void makeList(Tab tab, double height);
    void fitFrame(double height);
    std::vector<GridEntry> entries(Tab tab) const;
    void onPick(int posId);
    bool onButton(const TouchEvent& event);
    void closeBox();
    void pickedOut(int posId);
    void openCard(const OwnedCard& card);
    void openPossession(const OwnedPossession& possession);
    void openItem(const OwnedItem& item);
    void confirm(std::string question, std::function<void()> act, std::string panel = {});
    void inTeamNotice();
    void after(bool changed);
    void sound() const;

    BoxServices s_;
    Tab tab_ = Tab::cards;
    std::optional<Tab> sortTab_;  ///< The list the open sort panel sorts.
    PickingMode mode_ = PickingMode::box;
    Chosen chosen_;
    std::function<void()> finished_;
    Handle<PushButton> done_;
    Handle<Group> group_;
    Handle<Group> dialogs_;
    Handle<Group> chooser_;  ///< The three box buttons.
    Handle<Group> opened_;   ///< The open box: its list and buttons.
    Handle<Group> strip_;    ///< Under the item list while it serves the strengthening picker.
    Handle<Picture> frame_, track_;
    Handle<Group> listLayer_;
    Handle<PushButton> back_, sort_;
    std::array<Handle<TileGrid>, 3> lists_;  ///< By `Tab`: cards, possessions, items.
    std::array<Handle<PushButton>, 3> tabs_;
    std::array<Handle<Picture>, 3> titles_;  ///< The open box's title: items, possessions, cards.
    Handle<BitmapString> count_;             ///< Entries, "/" and the box's size.
    Handle<Text> empty_;                     ///< Over an empty grid.
    std::optional<EntryPopUp> popUp_;
    Handle<Group> sortPanel_;
    DialogSlot dialog_;
    Scope scope_;
    Scope steps_;  ///< The page's building steps still to come.
};

}  // namespace fivefold
