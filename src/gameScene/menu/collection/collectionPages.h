#pragma once

#include <functional>
#include <optional>

#include "gameScene/menu/collection/boxPage.h"
#include "gameScene/menu/collection/cardDetails.h"
#include "gameScene/menu/collection/teamPage.h"
#include "gameScene/menu/teachButtons.h"

namespace fivefold {

/// What the menu hands the collection's pages: where they go and how the record is kept.
struct CollectionServices {
    Stage& stage;
    Player& player;
    const Catalogue& catalogue;
    const GameSet& gameSet;
    Language language = Language::english;
    std::function<UnixTime()> now;
    std::function<void()> savePlayer;   ///< Writes the record's file.
    std::function<void()> saveAccount;  ///< Uploads the record.
    /// Brings menu page 2 (team) or 4 (box) to the front for a picker, which is no leaving of the collection.
    std::function<void(int page)> showPage;
    std::function<void()> detailsBack;  ///< The card details' back button closed that page.
    TeachButtons* teach = nullptr;      ///< Given while the tutorial runs.
    EffectSources effect;               ///< The strengthening effect's sheets, figures and sound.
    const BitmapText* fonts = nullptr;  ///< The numbers' bitmap fonts; none draws no numbers.
    Group* overHeader = nullptr;        ///< Over the header: the notice that a card in a team stays unsold.
};

/// The collection's pages on the menu: the team page, the box page and the card details page over them, whose
/// zones wear possessions and strengthen. Picking an item or a possession for a card is the box page opened with
/// a filter and a callback.
class CollectionPages {
public:
    static constexpr int teamPage = 2;
    static constexpr int boxPage = 4;

    /// `team` and `box` are the menu's page groups; `dialogs` lies over them, under the header.
    CollectionPages(CollectionServices services, Group& team, Group& box, Group& dialogs);
    CollectionPages(const CollectionPages&) = delete;
    CollectionPages& operator=(const CollectionPages&) = delete;

    /// A page switch: every pop-up and dialog closes, the pickers end, the effect stops; a team edited since the
    /// last switch is uploaded.
    void leave();

    TeamPage& team() { return *team_; }
    BoxPage& box() { return *box_; }
    CardDetails& details() { return *details_; }

private:
    void changed();
    void show(int page);
    void openDetails(int card, int from, bool back = false);
    std::optional<BoxPage::Tab> openBox() const;
    void reopenBox(std::optional<BoxPage::Tab> box);
    void pickPossession(CardDetails::Chosen chosen);
    void pickItems(std::function<void()> done);

    CollectionServices s_;
    bool teamChanged_ = false;
    bool switching_ = false;
    int detailsFrom_ = teamPage;  ///< The page the details page was opened from, where its pickers return.
    std::optional<BoxPage> box_;
    std::optional<TeamPage> team_;
    std::optional<CardDetails> details_;
};

}  // namespace fivefold
