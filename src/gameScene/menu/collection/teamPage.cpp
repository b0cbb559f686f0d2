#include "gameScene/menu/collection/teamPage.h"

#include <algorithm>

#include "engine/display/picture.h"
#include "engine/stage/stage.h"
#include "gameFunction/player/ownedLists.h"
#include "gameScene/fight/sheetShelf.h"
#include "gameScene/menu/collection/collectionFonts.h"
#include "gameScene/menu/collection/entryTexts.h"
#include "gameScene/menu/collection/partyMark.h"
#include "gameScene/shared/menuKit/scrollBars.h"

namespace fivefold {
namespace {

// The tutorial points at slot 2 (156, 374) and at the grid's second and third cells (245, 622) and (390, 614); the
// first cell is the remove tile.
constexpr double slotsY = 374;
constexpr double slotPitch = 89;
constexpr double firstSlotX = 66;
constexpr double titleY = 270;
constexpr double gridTop = 548;
constexpr double sortY = 514;  // The card count and the sort button, over the grid.
constexpr double gridHeight = 450;
constexpr double bannerY = 200;
constexpr double zoneBgY = 115;  // The page background's centre, from the view's top.
constexpr double barX = 470;     // Behind the grid's scroll bar.
constexpr GridLayout gridLayout{.columns = 3, .first = {100, 60}};
constexpr double chooseY = 557;     // The pop-up's choose button; check and cancel follow below it.
constexpr double titleRight = 376;  // The team number ends short of the right arrow.
// The strip of teams: one page a team, the slots at the same places on every page. It reaches under the card count
// and the sort button, which lie over it.
constexpr Rect stripWindow{3, slotsY - 100, 488, 302};

/// The change marker of a slot: the three frames of the downloaded sheet "teammenu/teamchange" in 600 ms, looping
/// from its creation; without the asset files, the still marker.
std::shared_ptr<DisplayObject> changeMarker(Assets& assets, AssetFiles* files) {
    if (!files) return assets.picture("appDownload/teammenu/marker.png");
    SheetShelf shelf(*files);
    const auto sheet = shelf.sheet(assets, "teammenu/teamchange");
    auto marker = assets.sprite(
        sheet, {{"choose", framesNamed(sheet->frames, {"teamchange1", "teamchange2", "teamchange3"}), Millis(600)}});
    marker->setSequence("choose");
    marker->play();
    return marker;
}

const OwnedCard* cardOf(const Player& player, int posId) {
    const auto position = findCards(player, posId);
    return position ? &player.myCards[*position] : nullptr;
}

}  // namespace

TeamPage::TeamPage(Stage& stage, Group& page, Group& dialogs, Player& player, const Catalogue& catalogue,
                   Language language, Hooks hooks, TeachButtons* teach, AssetFiles* files, const BitmapText* fonts)
    : stage_(stage),
      player_(player),
      catalogue_(catalogue),
      language_(language),
      hooks_(std::move(hooks)),
      teach_(teach),
      fonts_(fonts) {
    Assets& assets = stage.assets();
    group_ = page.add(make<Group>());
    popUp_.emplace(stage, dialogs, fonts, hooks_.buttonSound);
    group_->add(assets.picture("appDownload/teammenu/teambg.png"))->setPosition({247, 592});
    group_->add(assets.picture("appDownload/teammenu/teammenu.png"))->setPosition({247, bannerY});
    group_->add(assets.picture("appDownload/teammenu/scrollbarbg.png"))->setPosition({barX, gridTop + gridHeight / 2});
    group_->add(assets.picture("appDownload/teammenu/teamno.png"))->setPosition({270, titleY});
    title_ = group_->add(collectionNumber(assets, fonts, "teamfont", {1, 0.5}, 1.2));
    title_->setPosition({titleRight, titleY});
    count_ = group_->add(collectionNumber(assets, fonts, "teamfont", {0, 0.5}, 1.1));
    count_->setPosition({24, sortY});
    sort_ = group_->add(makeButton(assets, "appDownload/teammenu/sort.png", "appDownload/teammenu/sortpress.png", "3",
                                   [this](const TouchEvent& event) {
                                       if (event.phase != TouchPhase::ended) return true;
                                       if (hooks_.buttonSound) hooks_.buttonSound();
                                       if (!popUp_->isOpen() && hooks_.sortCards) hooks_.sortCards();
                                       return true;
                                   }));
    sort_->setPosition({410, sortY});
    const auto arrowHandler = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began && hooks_.buttonSound) hooks_.buttonSound();
        if (event.phase == TouchPhase::ended) this->page(event.target->id == "right" ? 1 : -1);
        return true;
    };
    left_ = group_->add(makeButton(assets, "appDownload/teammenu/teamleft.png", "appDownload/teammenu/teamleftp.png",
                                   "left", arrowHandler));
    left_->setPosition({60, titleY});
    right_ = group_->add(makeButton(assets, "appDownload/teammenu/teamright.png", "appDownload/teammenu/teamrightp.png",
                                    "right", arrowHandler));
    right_->setPosition({434, titleY});
    strip_ = group_->add(make<PagedScrollView>(stage, Size{stripWindow.width, stripWindow.height}, 1, [this](int team) {
        if (team == player_.currentteam) return;
        setCurrentTeam(player_, team);
        redraw();
    }));
    strip_->setPosition({stripWindow.x, stripWindow.y});
    count_->toFront();
    sort_->toFront();
    for (int n = 1; n <= 5; ++n) {
        auto marker = group_->add(changeMarker(assets, files));
        marker->setPosition({firstSlotX + slotPitch * (n - 1), slotsY});
        marker->visible = false;
        markers_[static_cast<std::size_t>(n - 1)] = marker;
    }
    // The leader's crown stays over the first slot while the strip turns.
    group_->add(assets.picture("appDownload/teammenu/leader.png"))->setPosition({firstSlotX - 32, slotsY - 36});
    grid_ = group_->add(make<TileGrid>(stage, assets, gridHeight, gridLayout, cardListBar()));
    grid_->setPosition({0, gridTop});
    grid_->onPick = [this](int posId) { onCard(posId); };
    // The team card pop-up leaves the arrows and the strip of teams working, but not the grid.
    grid_->ignoresTouches = [this] { return popUp_->isOpen(); };
    grid_->onTouchDown = [this] { setEdit({}); };              // A touch on the grid takes the markers off the slots.
    grid_->makeCaption = [this](const std::string& caption) {  // Enlarged in this grid.
        auto text = collectionNumber(stage_.assets(), fonts_, "listzonefont", {0.5, 0.5}, 1.2);
        text->setText(caption);
        return text;
    };
    if (!teach_)  // Outside the tutorial a card held opens its details.
        grid_->onLongPress = [this](int posId) {
            if (popUp_->isOpen()) return;
            if (posId == removeTile) return setEdit(startRemoving(player_));  // Held as tapped.
            if (hooks_.details) hooks_.details(posId);
        };
    grid_->onTileDrawn = [this](std::size_t index, const Handle<DisplayObject>& tile) {
        if (teach_ && (index == 1 || index == 2)) (*teach_)[index == 1 ? "icon1" : "icon2"] = tile;
        // The remove tile comes first; a card of the current team wears the party mark.
        if (index >= 1 && index <= player_.myCards.size() && inBattleTeam(player_, player_.myCards[index - 1].posId))
            addPartyMark(stage_, scope_, fonts_, tile);
    };
    refresh();
}

TeamPage::~TeamPage() {
    popUp_.reset();
    if (group_) group_->removeSelf();
}

void TeamPage::refresh() {
    edit_ = {};
    redraw();
}

void TeamPage::redraw() {
    // A card gained in a battle or from the mail joins the end of the list: show it in the player's sort order,
    // which for a new account puts the newest card first.
    resortData(player_.myCards, player_.teamSort);
    redrawSlots();
    std::vector<GridEntry> entries{{.posId = removeTile,
                                    .picture = "appDownload/teammenu/listzone/remove.png",
                                    .mask = "appDownload/teammenu/removemask.png"}};
    for (const OwnedCard& card : player_.myCards)
        entries.push_back(cardEntry(card, textsOf(catalogue_, card, language_).name, showSortInfo(player_, card)));
    grid_->show(entries);
}

void TeamPage::buildStrip() {
    strip_->content().clear();
    teamSlots_.assign(static_cast<std::size_t>(std::max(1, player_.maxteam)), {});
    teamFigures_.assign(teamSlots_.size(), {});
    strip_->setPages(static_cast<int>(teamSlots_.size()));
    for (std::size_t team = 0; team < teamSlots_.size(); ++team) {
        auto page = strip_->insert(make<Group>());
        page->setPosition(strip_->pageOrigin(static_cast<int>(team) + 1));
        page->add(stage_.assets().picture("appDownload/teammenu/teamZoneBg.png"))
            ->setPosition({stripWindow.width / 2, zoneBgY});  // Under the team number.
        for (int n = 1; n <= 5; ++n) {
            auto slot = page->add(make<TeamSlot>(stage_.assets(), fonts_));
            slot->setPosition({firstSlotX + slotPitch * (n - 1) - stripWindow.x, slotsY - stripWindow.y});
            teamSlots_[team][static_cast<std::size_t>(n - 1)] = slot;
            auto figures = page->add(make<SlotFigures>(stage_.assets(), fonts_));
            figures->setPosition(slot->position());
            teamFigures_[team][static_cast<std::size_t>(n - 1)] = figures;
        }
    }
}

void TeamPage::reset() {
    popUp_->close();
    pressScope_.cancel();
    setEdit({});
}

void TeamPage::page(int step) {
    // The arrows follow the team shown, which is the current team. A mode begun stays with its team: its markers
    // show again when that team is paged back to.
    setCurrentTeam(player_, player_.currentteam + step);
    strip_->setPage(player_.currentteam);  // Turning in 500 ms: the redraw leaves a moving strip to it.
    redraw();
}

void TeamPage::setEdit(TeamEdit edit) {
    edit_ = edit;
    const auto marks = markedSlots(player_, edit_);
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        markers_[i]->visible = marks[i];
        if (slots_[i]) slots_[i]->highlight(marks[i]);
    }
}

void TeamPage::redrawSlots() {
    shown_ = player_.currentteam;
    title_->setText(std::to_string(player_.currentteam) + "/" + std::to_string(player_.maxteam));
    count_->setText(std::to_string(player_.myCards.size()) + "/" + std::to_string(player_.cardBox));
    if (teamSlots_.size() != static_cast<std::size_t>(std::max(1, player_.maxteam))) buildStrip();
    for (std::size_t t = 0; t < teamSlots_.size(); ++t) {
        const auto found = player_.team.find("t" + std::to_string(t + 1));
        const bool current = static_cast<int>(t) + 1 == player_.currentteam;
        for (std::size_t i = 0; i < 5; ++i) {
            const OwnedCard* card = found != player_.team.end() ? cardOf(player_, found->second[i]) : nullptr;
            const Handle<TeamSlot>& slot = teamSlots_[t][i];
            slot->show(card);
            teamFigures_[t][i]->show(card);
            const int n = static_cast<int>(i) + 1;
            if (current) slots_[i] = slot;
            slot->onTouch = current ? TouchListener([this, n](const TouchEvent& event) { return onSlot(event, n); })
                                    : TouchListener{};
        }
    }
    if (!strip_->moving() && strip_->page() != player_.currentteam) strip_->initPage(player_.currentteam);
    left_->visible = player_.currentteam > 1;  // A hidden arrow takes no touch: the team stays within the pages.
    right_->visible = player_.currentteam < player_.maxteam;
    const Team* team = battleTeam(player_);
    if (teach_ && player_.currentteam == 1 && team && !cardOf(player_, (*team)[1]))
        (*teach_)["changeteampos"] = slots_[1];
    setEdit(edit_);
}

bool TeamPage::onSlot(const TouchEvent& event, int n) {
    if (popUp_->isOpen()) return false;  // The strip of teams under the pop-up takes the touch.
    if (event.phase == TouchPhase::began) {
        if (marked(n)) {  // A marked slot takes the change at once.
            const TeamTouch answer = touchSlot(player_, edit_, n);
            setEdit(edit_);
            if (answer == TeamTouch::changed) {  // A refused emptying only ends the mode, without a word.
                redrawSlots();
                refresh();
                if (hooks_.changed) hooks_.changed();
            }
            return true;
        }
        const Team* team = battleTeam(player_);
        const int posId = team ? (*team)[static_cast<std::size_t>(n - 1)] : emptyPosition;
        held_ = n;
        if (cardOf(player_, posId) && hooks_.details)
            stage_.scheduler().after(pressScope_, longPress, [this, posId] {
                held_.reset();  // Long pressed: the release swaps nothing.
                hooks_.details(posId);
            });
        return true;
    }
    if (event.phase == TouchPhase::moved && event.distance() > slotSlide) {
        pressScope_.cancel();
        held_.reset();
        if (edit_.mode == TeamEdit::Mode::none) strip_->handOver(event);  // A slide turns the strip's page.
        return true;
    }
    if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
        const bool tapped = event.phase == TouchPhase::ended && held_ == n && event.distance() < TileGrid::tapDistance;
        pressScope_.cancel();  // The long press ends with its touch.
        held_.reset();
        if (tapped && edit_.mode == TeamEdit::Mode::none) setEdit(startSwapping(player_, n));
    }
    return true;
}

void TeamPage::onCard(int posId) {
    if (popUp_->isOpen()) return;
    if (posId == removeTile) return setEdit(startRemoving(player_));
    const OwnedCard* card = cardOf(player_, posId);
    if (!card) return;
    // Choose marks the slots only for a card not yet in the current team, which the arrows may have changed
    // while the pop-up was open.
    std::vector<EntryPopUp::Action> actions{{.picture = "appDownload/teammenu/list/choose.png",
                                             .pressed = "appDownload/teammenu/list/choosepress.png",
                                             .act = [this, posId] { setEdit(startPlacing(player_, posId)); }},
                                            {.picture = "appDownload/teammenu/list/check.png",
                                             .pressed = "appDownload/teammenu/list/checkpress.png",
                                             .act =
                                                 [this, posId] {
                                                     if (hooks_.details) hooks_.details(posId);
                                                 }},
                                            {.picture = "appDownload/teammenu/list/cancel.png",
                                             .pressed = "appDownload/teammenu/list/cancelpress.png",
                                             .soundOnTouch = true}};
    // The backdrop dims the page but leaves the arrows and the strip of teams working.
    popUp_->open({.panel = "appDownload/teammenu/list/listbg.png",
                  .frame = "appDownload/teammenu/list/listframe.png",
                  .mask = "appDownload/teammenu/list/listmask.png",
                  .blocking = false},
                 std::move(actions), chooseY);
    popUp_->showCard(*card, cardStars(catalogue_, *card), 1.1);
    if (teach_) {
        (*teach_)["changeteam"] = popUp_->button(0);
        (*teach_)["check"] = popUp_->button(1);
    }
}

}  // namespace fivefold
