/*
 * Joins the box page, the team page and the card details, which reach one another only through the
 * callbacks set up here. A picker remembers the card and the page it came from, puts the details
 * away, lends the box page out with a filter, and afterwards restores the box, the page and the
 * details in that order. Changes to the record redraw the pages at once, while team edits are only
 * flagged and uploaded on leaving.
 */
#include "gameScene/menu/collection/collectionPages.h"

namespace fivefold {

CollectionPages::CollectionPages(CollectionServices services, Group& team, Group& box, Group& dialogs)
    : s_(std::move(services)) {
    const auto buttonSound = [this] {
        if (s_.effect.sound) s_.effect.sound("buttonAudio");
    };
    // These callbacks use `details_`, which is filled last, so they may only fire once the
    // constructor is done.
    box_.emplace(BoxServices{.stage = s_.stage,
                             .player = s_.player,
                             .catalogue = s_.catalogue,
                             .gameSet = s_.gameSet,
                             .language = s_.language,
                             .now = s_.now,
                             .details = [this](int card) { openDetails(card, boxPage); },
                             .savePlayer =
                                 [this] {
                                     // The record is written before the pages redraw from it.
                                     if (s_.savePlayer) s_.savePlayer();
                                     changed();
                                 },
                             .teach = s_.teach,
                             .fonts = s_.fonts,
                             .buttonSound = buttonSound,
                             .overHeader = s_.overHeader},
                 box, dialogs);
    team_.emplace(s_.stage, team, dialogs, s_.player, s_.catalogue, s_.language,
                  TeamPage::Hooks{.details = [this](int card) { openDetails(card, teamPage); },
                                  .changed = [this] { teamChanged_ = true; },
                                  .sortCards = [this] { box_->openSort(BoxPage::Tab::cards); },
                                  .buttonSound = buttonSound},
                  s_.teach, s_.effect.files, s_.fonts);
    details_.emplace(
        s_.stage, dialogs, s_.player, s_.catalogue, s_.gameSet, s_.language,
        CardDetails::Hooks{.pickPossession = [this](CardDetails::Chosen chosen) { pickPossession(std::move(chosen)); },
                           .pickItems = [this](std::function<void()> done) { pickItems(std::move(done)); },
                           .savePlayer = s_.savePlayer,
                           .changed = [this] { changed(); },
                           .buttonSound = buttonSound,
                           .back = s_.detailsBack},
        s_.effect, s_.teach, s_.fonts);
}

void CollectionPages::show(int page) {
    if (!s_.showPage) return;
    // If the menu calls `leave` during the switch, the flag makes it return at once; without it
    // the box would be reset and the picker just opened would end.
    switching_ = true;  // A picker's own switch is no leaving.
    s_.showPage(page);
    switching_ = false;
}

void CollectionPages::leave() {
    if (switching_) return;
    box_->reset();
    team_->reset();
    details_->close();
    // Several edits to the team cost one upload. The flag is cleared below even when no upload
    // callback was given.
    if (teamChanged_ && s_.saveAccount) s_.saveAccount();
    teamChanged_ = false;
}

void CollectionPages::changed() {
    // The pages draw again from the record, so the grids and slots show the new figures.
    box_->refresh();
    team_->refresh();
    if (details_->isOpen()) details_->refresh();
}

void CollectionPages::openDetails(int card, int from, bool back) {
    detailsFrom_ = from;
    details_->open(card, back);
}

// Gives the tab the player had open, or nothing when the box is shut or already serving a picker,
// so a picker's tab is never restored as the player's own.
std::optional<BoxPage::Tab> CollectionPages::openBox() const {
    if (!box_->boxOpen() || box_->picking()) return std::nullopt;
    return box_->tab();
}

void CollectionPages::reopenBox(std::optional<BoxPage::Tab> box) {
    // The box the player had open shows again under the details page once a picker has used it.
    if (box) box_->showTab(*box);
}

void CollectionPages::pickPossession(CardDetails::Chosen chosen) {
    // Card and page are copied now, because the callbacks below run after the details have gone
    // and `detailsFrom_` may have changed.
    const int card = details_->card();
    const int from = detailsFrom_;
    details_->close();
    // `openBox()` is evaluated here, before `pick` turns the box into a picker and the player's
    // tab can no longer be read.
    const auto back = [this, card, from, box = openBox()] {
        reopenBox(box);
        show(from);
        openDetails(card, from, true);
    };
    // A choice resets the box first, which ends the picking, then brings the details back, and
    // only then reports the possession, so `chosen` meets the reopened card. Backing out runs
    // `back` alone.
    box_->pick(
        BoxPage::Tab::possessions, PickingMode::equipping,
        [this, chosen = std::move(chosen), back](int possession) {
            box_->reset();
            back();
            chosen(possession);
        },
        back);
    show(boxPage);
}

void CollectionPages::pickItems(std::function<void()> done) {
    const int card = details_->card();
    const int from = detailsFrom_;
    details_->hide();
    const auto box = openBox();
    // Unlike the possession picker, a tap only toggles the item and redraws, so several can be
    // chosen in one visit. The second callback makes the way back, and calls `done` last, when the
    // strengthening zone is showing again.
    box_->pick(
        BoxPage::Tab::items, PickingMode::strengthening,
        [this](int item) {
            toggleItemChoice(s_.player, item);
            box_->refresh();
        },
        [this, card, from, box, done = std::move(done)] {
            reopenBox(box);
            show(from);
            openDetails(card, from, true);
            details_->showZone(CardDetails::Zone::strengthening);
            done();
        });
    show(boxPage);
}

}  // namespace fivefold
