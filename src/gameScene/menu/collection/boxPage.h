#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/menu/collectionFilters.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"
#include "gameScene/menu/collection/boxGrid.h"
#include "gameScene/menu/collection/entryPopUp.h"
#include "gameScene/shared/menuKit/confirmDialog.h"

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
    std::function<void()> savePlayer;  ///< Writes the record after every change.
};

/// The box page: the cards, possessions and items owned, each in a grid under its tab, with a sort panel. A tap on
/// a tile opens the entry's pop-up, whose buttons call a rule and show the answer. Opened as a picker, one box
/// shows with its filter and the pop-up's action hands the chosen entry back instead.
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
    /// The box of `tab` as a picker: tiles dim by `mode`, and the pop-up's choose button answers `chosen` once.
    void pick(Tab tab, PickingMode mode, Chosen chosen);
    /// A page switch or a return: every pop-up and dialog closes and the box is the page's own again.
    void reset();
    /// Draws the grid again from the record.
    void refresh();

    void openSort();
    /// Sorts the shown box by its n-th order (0 ..), stores the order and writes the record.
    void sortBy(int order);

    BoxGrid& grid() { return *grid_; }
    bool popUpOpen() const { return popUp_->isOpen(); }
    Handle<PushButton> popUpButton(std::size_t n) const { return popUp_->button(n); }
    Handle<PushButton> tabButton(Tab tab) const { return tabs_[static_cast<std::size_t>(tab)]; }
    ConfirmDialog* dialog() { return dialog_ ? &*dialog_ : nullptr; }

private:
    std::vector<GridEntry> entries() const;
    void onPick(int posId);
    void openCard(const OwnedCard& card);
    void openPossession(const OwnedPossession& possession);
    void openItem(const OwnedItem& item);
    void confirm(std::string question, std::function<void()> act);
    void notice(std::string text);
    void after(bool changed);

    BoxServices s_;
    Tab tab_ = Tab::cards;
    PickingMode mode_ = PickingMode::box;
    Chosen chosen_;
    Handle<Group> group_;
    Handle<Group> dialogs_;
    Handle<BoxGrid> grid_;
    std::array<Handle<PushButton>, 3> tabs_;
    Handle<Text> count_;
    std::optional<EntryPopUp> popUp_;
    Handle<Group> sortPanel_;
    std::optional<ConfirmDialog> dialog_;
    Scope scope_;
};

}  // namespace fivefold
