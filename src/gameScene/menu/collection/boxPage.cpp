#include "gameScene/menu/collection/boxPage.h"

#include "engine/display/picture.h"
#include "engine/stage/stage.h"
#include "gameFunction/menu/boxActions.h"
#include "gameFunction/menu/boxSorting.h"
#include "gameFunction/player/ownedLists.h"
#include "gameScene/menu/collection/collectionFonts.h"
#include "gameScene/menu/collection/collectionWords.h"
#include "gameScene/menu/collection/entryTexts.h"
#include "gameScene/menu/collection/partyMark.h"
#include "gameScene/shared/menuKit/scrollBars.h"

namespace fivefold {
namespace {

// The open box, top to bottom under the header: its title with the count beside it, the list in its frame, and the
// return and sort buttons; the item list is 60 units shorter, and under it the strengthening picker's strip.
constexpr double listX = 27;
constexpr double listTop = 200;
constexpr double listWidth = 443;
constexpr double itemListHeight = 690;
constexpr double listHeight = 750;  // The possessions' and the cards'.
// The first tile's centre at (108, 260) on the screen, where the tutorial points at the first entry.
constexpr GridLayout listLayout{.first = {108 - listX, 60}};
constexpr double frameMargin = 5;                               // Between the list and its frame's outer edge.
constexpr Size framePicture{listWidth + 2 * frameMargin, 760};  // "boxmenu/boxframe.png", fitted to each list.
constexpr double trackX = listX + listWidth - 12;               // Under the scroll bar, at the list's right edge.
constexpr double trackPicture = 750;                            // The height of "boxmenu/barbg.png".
constexpr double buttonsY = 990;
constexpr double stripY = 961;  // "boxmenu/stuff/strframe.png", 494 x 124, from the item list's foot to the screen's.
constexpr double boxTitleY = 163;
constexpr Point countAt{110, boxTitleY};  // Right-aligned, left of the title.
constexpr auto listStep = std::chrono::milliseconds{200};
// The boxes' buttons one under the other, items, possessions, cards; the possessions' where the tutorial points.
constexpr double boxButtonsTop = 370;
constexpr double boxButtonPitch = 150;
// Where each pop-up's first button stands.
constexpr double itemFirstY = 651;
constexpr double possessionFirstY = 697;
constexpr double composeFirstY = 660;
constexpr double cardFirstY = 651;
constexpr double countsY = composeFirstY - 55;  // The fragments owned and needed, over the compose button.
constexpr double itemTextWidth = 300;
constexpr double composeTextWidth = 250;
constexpr double centreX = 247;
constexpr Point columnCentre{centreX, 592};  // The page's column under the header.
constexpr Point viewCentre{centreX, 577};    // An open box's panel, 494 x 894, from the header to the foot.
constexpr double titleY = 196;
constexpr Point selectionMarkAt{41, -13};
// The sort panel's buttons, three to a row.
constexpr double sortPanelY = 480;
constexpr std::size_t sortColumns = 3;
constexpr double sortAcross = 140;
constexpr double sortDown = 72;  // A chosen item's mark, at the tile's corner, 15 units up.
// The list frame stretched over the pop-up's panel.
constexpr Size listFrameScale{1.1, 0.95};
const EntryPopUp::Look itemPopUpLook{.panel = "appDownload/boxmenu/listbg.png",
                                     .frame = "appDownload/boxmenu/listframe.png",
                                     .mask = "appDownload/boxmenu/mask.png",
                                     .frameScale = listFrameScale};
const EntryPopUp::Look possessionPopUpLook{.panel = "appDownload/boxmenu/listbg.png",
                                           .frame = "appDownload/boxmenu/listframe.png",
                                           .frameScale = listFrameScale};
const EntryPopUp::Look composePopUpLook{.panel = "appDownload/boxmenu/csp/bg.png",
                                        .frame = "appDownload/boxmenu/listframe.png",
                                        .frameScale = listFrameScale};
const EntryPopUp::Look cardPopUpLook{.panel = "appDownload/teammenu/list/listbg.png",
                                     .frame = "appDownload/teammenu/list/listframe.png",
                                     .mask = "appDownload/teammenu/list/listmask.png"};

SortedList sortedList(BoxPage::Tab tab) {
    return tab == BoxPage::Tab::cards         ? SortedList::cards
           : tab == BoxPage::Tab::possessions ? SortedList::possessions
                                              : SortedList::items;
}

template <class Entry>
const Entry* byPosId(const std::vector<Entry>& list, int posId) {
    for (const Entry& entry : list) {
        if (entry.posId == posId) return &entry;
    }
    return nullptr;
}

}  // namespace

BoxPage::BoxPage(BoxServices services, Group& page, Group& dialogs)
    : s_(std::move(services)), dialog_(s_.stage, s_.language, true) {
    Assets& assets = s_.stage.assets();
    group_ = page.add(make<Group>());
    dialogs_ = dialogs.add(make<Group>());
    dialog_.setSound(s_.buttonSound, true);  // The sale's questions sound as a button is pressed.
    const auto blocking = [](const Handle<Picture>& picture) {
        picture->onTouch = [](const TouchEvent&) { return true; };
        return picture;
    };
    blocking(group_->add(assets.picture("appDownload/boxmenu/black.png")))->setPosition({288, 512});
    group_->add(assets.picture("appDownload/boxmenu/bg.png"))->setPosition({288, 512});
    group_->add(assets.picture("appDownload/boxmenu/frame.png"))->setPosition(columnCentre);
    group_->add(assets.picture("appDownload/boxmenu/title.png"))->setPosition({centreX, titleY});
    chooser_ = group_->add(make<Group>());
    constexpr std::array<const char*, 3> boxPictures{"appDownload/boxmenu/b3", "appDownload/boxmenu/b2",
                                                     "appDownload/boxmenu/b1"};
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const std::string file = boxPictures[i];
        // Each button's id is its box's number: 1 items, 2 possessions, 3 cards.
        tabs_[i] = chooser_->add(makeButton(assets, file + ".png", file + "p.png", std::to_string(tabs_.size() - i),
                                            [this, i](const TouchEvent& event) {
                                                // Until its list is built the button takes the touch and
                                                // does nothing.
                                                if (event.phase != TouchPhase::ended || !lists_[i]) return true;
                                                sound();
                                                showTab(static_cast<Tab>(i));
                                                return true;
                                            }));
        const auto tab = static_cast<Tab>(i);
        const int place = tab == Tab::items ? 0 : tab == Tab::possessions ? 1 : 2;
        tabs_[i]->setPosition({256, boxButtonsTop + boxButtonPitch * place});
    }
    opened_ = group_->add(make<Group>());
    opened_->visible = false;
    auto dim = blocking(opened_->add(assets.picture("appDownload/menu/menubg.png")));
    dim->anchor = {0.5, 1};
    dim->setPosition({288, 1024});
    dim->alpha = 0.7;
    opened_->add(assets.picture("appDownload/boxmenu/viewbg.png"))->setPosition(viewCentre);
    frame_ = opened_->add(assets.picture("appDownload/boxmenu/boxframe.png"));
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        titles_[i] = opened_->add(assets.picture("appDownload/boxmenu/t" + std::to_string(i + 1) + ".png"));
        titles_[i]->setPosition({centreX, boxTitleY});
    }
    track_ = opened_->add(assets.picture("appDownload/boxmenu/barbg.png"));
    fitFrame(listHeight);
    count_ = opened_->add(collectionNumber(assets, s_.fonts, "spfont", {1, 0.5}));  // Right-aligned.
    count_->setPosition(countAt);
    empty_ = opened_->add(assets.text(std::string(collectionWords::boxEmpty.in(s_.language)),
                                      {.size = 24, .color = Color::rgb(0xc8c8e0), .outline = 2}));
    empty_->setPosition({centreX, 520});
    empty_->visible = false;
    listLayer_ = opened_->add(make<Group>());
    const auto handler = [this](const TouchEvent& event) { return onButton(event); };
    // The strengthening picker's strip: its OK ends the picking. Behind the sort button, which stays free on it.
    strip_ = opened_->add(make<Group>());
    strip_->visible = false;
    blocking(strip_->add(assets.picture("appDownload/boxmenu/stuff/strframe.png")))->setPosition({centreX, stripY});
    done_ = strip_->add(makeButton(assets, "button/sure.png", "button/surep.png", "done", handler));
    done_->setPosition({centreX, buttonsY});
    back_ = opened_->add(makeButton(assets, "appDownload/cardInformation/return.png",
                                    "appDownload/cardInformation/returnpress.png", "back", handler));
    back_->setPosition({110, buttonsY});
    sort_ = opened_->add(
        makeButton(assets, "appDownload/teammenu/sort.png", "appDownload/teammenu/sortpress.png", "sort", handler));
    sort_->setPosition({410, buttonsY});
    if (s_.teach) (*s_.teach)["csp"] = tabs_[1];
    if (s_.teach) (*s_.teach)["stuffsure"] = done_;
    refresh();
    s_.stage.scheduler().after(steps_, listStep, [this] {
        buildItems();
        s_.stage.scheduler().after(steps_, listStep, [this] {
            buildPossessions();
            s_.stage.scheduler().after(steps_, listStep, [this] { buildCards(); });
        });
    });
}

void BoxPage::buildItems() {
    if (lists_[index(Tab::items)]) return;
    popUp_.emplace(s_.stage, *dialogs_, s_.fonts, s_.buttonSound);  // The one frame of the boxes' pop-ups.
    makeList(Tab::items, itemListHeight);
}

void BoxPage::buildPossessions() {
    if (!lists_[index(Tab::possessions)]) makeList(Tab::possessions, listHeight);
}

void BoxPage::buildCards() {
    if (!lists_[index(Tab::cards)]) makeList(Tab::cards, listHeight);
}

void BoxPage::buildRest() {
    buildItems();
    buildPossessions();
    buildCards();
    steps_.cancel();  // The steps still to come have nothing left to do.
}

void BoxPage::makeList(Tab tab, double height) {
    auto list = listLayer_->add(make<TileGrid>(s_.stage, s_.stage.assets(), height, listLayout, listBar(), listWidth));
    list->setPosition({listX, listTop});
    list->visible = opened_->visible && tab_ == tab;
    list->onPick = [this](int posId) { onPick(posId); };
    list->makeCaption = [this](const std::string& caption) {
        auto text = collectionNumber(s_.stage.assets(), s_.fonts, "listzonefont");
        text->setText(caption);
        return text;
    };
    list->onLongPress = [this, tab](int posId) {  // A card held opens its details.
        if (tab == Tab::cards && mode_ == PickingMode::box && !popUpOpen() && !dialog_ && s_.details) s_.details(posId);
    };
    list->onTileDrawn = [this, tab](std::size_t index, const Handle<DisplayObject>& tile) {
        if (s_.teach && index == 0 && tab != Tab::cards) (*s_.teach)[tab == Tab::items ? "stuff1" : "csp1"] = tile;
        // A card in any team wears the party mark.
        if (tab == Tab::cards && index < s_.player.myCards.size() &&
            checkTeam(s_.player, s_.player.myCards[index].posId))
            addPartyMark(s_.stage, scope_, s_.fonts, tile);
    };
    lists_[index(tab)] = list;
    const auto shown = entries(tab);
    list->show(shown);
}

void BoxPage::fitFrame(double height) {
    // The frame and the scroll bar's track as tall as the list they hold.
    const double middle = listTop + height / 2;
    frame_->yScale = (height + 2 * frameMargin) / framePicture.height;
    frame_->setPosition({listX + listWidth / 2, middle});
    track_->yScale = height / trackPicture;
    track_->setPosition({trackX, middle});
}

void BoxPage::sound() const {
    if (s_.buttonSound) s_.buttonSound();
}

bool BoxPage::onButton(const TouchEvent& event) {
    if (event.phase != TouchPhase::ended) return true;
    sound();
    if (popUpOpen() || dialog_) return true;
    const std::string& id = event.target->id;
    if (id == "sort") openSort();
    if (id == "back" && !picking()) closeBox();
    // The picker's way out: the strip's OK, or the return button of the possession picker.
    if ((id == "done" || id == "back") && picking()) {
        auto finished = std::move(finished_);
        reset();
        if (finished) finished();
    }
    return true;
}

void BoxPage::pickedOut(int posId) {
    auto chosen = chosen_;  // The answer may end the picker, and with it `chosen_`.
    if (chosen) chosen(posId);
}

void BoxPage::closeBox() {
    if (popUp_) popUp_->close();
    opened_->visible = false;
    chooser_->visible = true;
}

BoxPage::~BoxPage() {
    popUp_.reset();
    if (group_) group_->removeSelf();
    if (dialogs_) dialogs_->removeSelf();
}

void BoxPage::showTab(Tab tab) {
    if (!lists_[index(tab)]) return;  // Not built yet.
    tab_ = tab;
    // The titles by box number: 1 items, 2 possessions, 3 cards.
    const std::size_t title = tab == Tab::items ? 0 : tab == Tab::possessions ? 1 : 2;
    for (std::size_t i = 0; i < titles_.size(); ++i) titles_[i]->visible = i == title;
    chooser_->visible = false;
    opened_->visible = true;
    for (std::size_t i = 0; i < lists_.size(); ++i)
        if (lists_[i]) lists_[i]->visible = i == index(tab);
    fitFrame(tab == Tab::items ? itemListHeight : listHeight);
    strip_->visible = tab == Tab::items && mode_ == PickingMode::strengthening;
    if (popUp_) popUp_->close();
    lists_[index(tab)]->scrollTo({0, 0});
    refresh();
}

void BoxPage::pick(Tab tab, PickingMode mode, Chosen chosen, std::function<void()> finished) {
    buildRest();
    reset();
    mode_ = mode;
    chosen_ = std::move(chosen);
    finished_ = std::move(finished);
    back_->visible = mode != PickingMode::strengthening;  // The strip's OK is the item picker's way out.
    count_->visible = mode != PickingMode::equipping;     // The possession box as a picker shows no count.
    showTab(tab);
}

void BoxPage::reset() {
    if (popUp_) popUp_->close();
    dialog_.close();
    if (sortPanel_) sortPanel_->removeSelf();
    sortTab_.reset();
    mode_ = PickingMode::box;
    chosen_ = {};
    finished_ = {};
    strip_->visible = false;
    back_->visible = true;
    count_->visible = true;
    closeBox();
    refresh();
}

void BoxPage::refresh() {
    // Only the box on show is drawn again: a hidden list is drawn as its box opens (`showTab`).
    const auto shown = entries(tab_);
    if (lists_[index(tab_)]) lists_[index(tab_)]->show(shown);
    const Player& player = s_.player;
    const int size = tab_ == Tab::cards ? player.cardBox : tab_ == Tab::possessions ? player.cspBox : player.stuffBox;
    count_->setText(std::to_string(shown.size()) + "/" + std::to_string(size));
    empty_->visible = shown.empty();
}

std::vector<GridEntry> BoxPage::entries(Tab tab) const {
    const Player& player = s_.player;
    std::vector<GridEntry> shown;
    if (tab == Tab::cards) {
        for (const OwnedCard& card : player.myCards)
            shown.push_back(cardEntry(card, textsOf(s_.catalogue, card, s_.language).name, showSortInfo(player, card)));
    } else if (tab == Tab::possessions) {
        for (const OwnedPossession& possession : player.myCsp) {
            const std::string count =
                possession.equip ? "" : "x" + std::to_string(fragmentsOwned(player, possession.posId));
            shown.push_back({.posId = possession.posId,
                             .title = textsOf(s_.catalogue, possession, s_.language).name,
                             .caption = count,
                             .faded = possessionDimmed(possession, mode_),  // Its tap sounds and opens nothing.
                             .picture = "appDownload/boxmenu/bgred.png",
                             .icon = "appDownload/boxmenu/csp/" + possession.icon + ".png"});
        }
    } else {
        for (const OwnedItem& item : player.myStuff)
            shown.push_back({.posId = item.posId,
                             .title = textsOf(s_.catalogue, item, s_.language).name,
                             .faded = itemDimmed(item, mode_),  // Its pop-up opens, its action covered.
                             .marked = item.select,
                             .picture = "appDownload/boxmenu/bgred.png",
                             .icon = itemPicture(item),
                             .mark = "appDownload/boxmenu/stuff/sel.png",
                             .markAt = selectionMarkAt});
    }
    return shown;
}

void BoxPage::onPick(int posId) {
    if (popUpOpen() || dialog_) return;
    const Player& player = s_.player;
    if (tab_ == Tab::cards) {
        if (const auto* card = byPosId(player.myCards, posId)) openCard(*card);
    } else if (tab_ == Tab::possessions) {
        sound();
        const auto* possession = byPosId(player.myCsp, posId);
        if (possession && possessionOpens(*possession, mode_)) openPossession(*possession);
    } else if (const auto* item = byPosId(player.myStuff, posId)) {
        // A tap on an item chosen for strengthening unchooses it and opens nothing.
        if (item->select && mode_ == PickingMode::strengthening) return pickedOut(posId);
        openItem(*item);
    }
}

void BoxPage::openCard(const OwnedCard& card) {
    const Language language = s_.language;
    const int posId = card.posId;
    const std::string name = textsOf(s_.catalogue, card, language).name;
    std::string question =
        fill(collectionWords::sellCard.in(language), {name, itemName(s_.catalogue, "mat31", language)});
    if (card.csp) question += collectionWords::sellCardWithPossession.in(language);
    std::vector<EntryPopUp::Action> actions{
        {.picture = "appDownload/teammenu/list/check.png",
         .pressed = "appDownload/teammenu/list/checkpress.png",
         .act =
             [this, posId] {
                 if (s_.details) s_.details(posId);
             }},
        {.picture = "appDownload/boxmenu/team/r.png",
         .pressed = "appDownload/boxmenu/team/rp.png",
         .act =
             [this, posId, question] {
                 confirm(
                     question,
                     [this, posId] {
                         const BoxAction answer = sellCard(s_.player, posId, s_.catalogue);
                         if (answer == BoxAction::inTeam) inTeamNotice();
                         after(answer == BoxAction::done);
                     },
                     "appDownload/boxmenu/teambg.png");
             }},
        {.picture = "appDownload/teammenu/list/cancel.png", .pressed = "appDownload/teammenu/list/cancelpress.png"}};
    popUp_->open(cardPopUpLook, std::move(actions), cardFirstY);
    popUp_->showCard(card, cardStars(s_.catalogue, card), 1);
}

void BoxPage::openPossession(const OwnedPossession& possession) {
    const Language language = s_.language;
    const int posId = possession.posId;
    const EntryTexts texts = textsOf(s_.catalogue, possession, language);
    const EntryPopUp::Action sell{
        .picture = "appDownload/boxmenu/csp/3.png",
        .pressed = "appDownload/boxmenu/csp/3p.png",
        .act = [this, posId, name = texts.name, price = possession.sell] {
            confirm(
                fill(collectionWords::sellFor.in(s_.language),
                     {name, std::to_string(price), itemName(s_.catalogue, "mat2", s_.language)}),
                [this, posId] { after(sellPossession(s_.player, posId) == BoxAction::done); },
                "appDownload/boxmenu/cspbg.png");
        }};
    const EntryPopUp::Action cancel{.picture = "appDownload/boxmenu/csp/4.png",
                                    .pressed = "appDownload/boxmenu/csp/4p.png"};
    if (possessionPopUp(possession, mode_) == PossessionPopUp::compose) {
        // A fragment: too few of them cover the compose button, and the cover takes nothing.
        const bool enough = canCompose(s_.player, posId);
        std::vector<EntryPopUp::Action> actions{
            {.picture = "appDownload/boxmenu/csp/2.png",
             .pressed = "appDownload/boxmenu/csp/2p.png",
             .act = [this,
                     posId] { after(composePossession(s_.player, posId, s_.catalogue).result == BoxAction::done); },
             .cover = enough ? "" : "appDownload/boxmenu/csp/2n.png",
             .stops = true},
            sell,
            cancel};
        popUp_->open(composePopUpLook, std::move(actions), composeFirstY);
        popUp_->showEntry(texts.name, texts.note, "appDownload/boxmenu/csp/" + possession.icon + ".png",
                          composeTextWidth);
        popUp_->showCount(std::string(collectionWords::fragmentsOwned.in(language)),
                          std::to_string(fragmentsOwned(s_.player, posId)), {centreX - 20, countsY});
        popUp_->showCount(std::string(collectionWords::fragmentsNeeded.in(language)), std::to_string(possession.need),
                          {centreX + 150, countsY});
        if (s_.teach) (*s_.teach)["cspmix"] = popUp_->button(0);
        return;
    }
    // An equippable possession: equip in place of sell while the card details page picks one.
    const bool equipping = possessionPopUp(possession, mode_) == PossessionPopUp::equip;
    std::vector<EntryPopUp::Action> actions{equipping ? EntryPopUp::Action{.picture = "appDownload/boxmenu/csp/1.png",
                                                                           .pressed = "appDownload/boxmenu/csp/1p.png",
                                                                           .act = [this, posId] { pickedOut(posId); }}
                                                      : sell,
                                            cancel};
    popUp_->open(possessionPopUpLook, std::move(actions), possessionFirstY);
    popUp_->showEntry(texts.name, texts.note, "appDownload/boxmenu/csp/" + possession.icon + ".png", composeTextWidth);
    if (s_.teach) (*s_.teach)["choosecsp"] = popUp_->button(0);
}

void BoxPage::openItem(const OwnedItem& item) {
    const int posId = item.posId;
    // Use on the box page, choose in the strengthening picker; covered where the item cannot be.
    const bool enabled = itemActionEnabled(item, mode_);
    std::function<void()> act;
    if (enabled && mode_ == PickingMode::box)
        act = [this, posId] { after(useItem(s_.player, posId, s_.now(), s_.gameSet) == BoxAction::done); };
    else if (enabled && chosen_)
        act = [this, posId] { pickedOut(posId); };
    std::vector<EntryPopUp::Action> actions{
        {.picture = "appDownload/boxmenu/stuff/1.png",
         .pressed = "appDownload/boxmenu/stuff/1p.png",
         .act = std::move(act),
         .cover = enabled ? "" : "appDownload/boxmenu/stuff/1n.png"},
        {.picture = "appDownload/boxmenu/stuff/2.png",
         .pressed = "appDownload/boxmenu/stuff/2p.png",
         .act =
             [this, posId, name = textsOf(s_.catalogue, item, s_.language).name, price = item.sell] {
                 confirm(
                     fill(collectionWords::sellFor.in(s_.language),
                          {name, std::to_string(price), itemName(s_.catalogue, "mat1", s_.language)}),
                     [this, posId] { after(sellItem(s_.player, posId) == BoxAction::done); },
                     "appDownload/boxmenu/stuffbg.png");
             }},
        {.picture = "appDownload/boxmenu/stuff/3.png", .pressed = "appDownload/boxmenu/stuff/3p.png"}};
    const EntryTexts texts = textsOf(s_.catalogue, item, s_.language);
    popUp_->open(itemPopUpLook, std::move(actions), itemFirstY);
    popUp_->showEntry(texts.name, texts.note, itemPicture(item), itemTextWidth);
    if (s_.teach) (*s_.teach)["stuffuse"] = popUp_->button(0);
}

void BoxPage::confirm(std::string question, std::function<void()> act, std::string panel) {
    dialog_.ask(*dialogs_, std::move(question), std::move(act), ConfirmDialog::defaultCentre, std::move(panel));
}

void BoxPage::inTeamNotice() {
    // Over the header and the whole screen, on the shipped black at 0.6, until its OK closes it.
    ConfirmDialog::Options options =
        withPlainButtons(noticeOptions(std::string(collectionWords::inTeam.in(s_.language)), s_.language));
    options.panel = "appDownload/boxmenu/team/bg.png";
    options.backdrop = "black.png";
    options.backdropAlpha = 0.6;
    dialog_.tell(s_.overHeader ? *s_.overHeader : *dialogs_, std::move(options));
}

void BoxPage::after(bool changed) {
    if (!changed) return;
    if (s_.savePlayer) s_.savePlayer();
    refresh();
}

void BoxPage::openSort(std::optional<Tab> list) {
    if (popUpOpen() || dialog_ || sortPanel_) return;
    sortTab_ = list.value_or(tab_);
    Assets& assets = s_.stage.assets();
    sortPanel_ = dialogs_->add(make<Group>());
    // The dim backdrop from 15 % of the screen's height down; only a choice closes the panel.
    auto backdrop = sortPanel_->add(assets.picture("appDownload/menu/menubg.png"));
    backdrop->anchor = {0.5, 0};
    backdrop->setPosition({288, 1024 * 0.15});
    backdrop->alpha = 0.7;
    backdrop->onTouch = [](const TouchEvent&) { return true; };
    const Player& player = s_.player;
    const int current = sortOrder(player, sortedList(*sortTab_));
    const auto modes = sortOrders(sortedList(*sortTab_));
    sortPanel_->add(assets.picture("appDownload/sort/bg.png"))->setPosition({centreX, sortPanelY});
    // The buttons in rows of three (the cards' eight: three, three and two), each row centred; a button's id is its
    // list's number and its own.
    const int listNumber = *sortTab_ == Tab::items ? 1 : *sortTab_ == Tab::possessions ? 2 : 3;
    const std::size_t firstButton = *sortTab_ == Tab::cards ? 1 : 0;  // The lettered "sort/" buttons by number.
    const std::size_t rows = (modes.size() + sortColumns - 1) / sortColumns;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const std::size_t row = i / sortColumns;
        const std::size_t inRow = std::min(sortColumns, modes.size() - row * sortColumns);
        const Point at{
            centreX + sortAcross * (static_cast<double>(i % sortColumns) - static_cast<double>(inRow - 1) / 2),
            sortPanelY + sortDown * (static_cast<double>(row) - static_cast<double>(rows - 1) / 2)};
        const std::string file = "appDownload/sort/" + std::to_string(firstButton + i);
        auto button = sortPanel_->add(makeButton(assets, file + ".png", file + "p.png",
                                                 std::to_string(listNumber) + std::to_string(firstButton + i),
                                                 [this, i](const TouchEvent& event) {
                                                     if (event.phase == TouchPhase::began) sound();
                                                     if (event.phase == TouchPhase::ended) sortBy(static_cast<int>(i));
                                                     return true;
                                                 }));
        button->setPosition(at);
        // The order in force: a copy of its button's pressed picture over it.
        if (modes[i] == current) sortPanel_->add(assets.picture(file + "p.png"))->setPosition(at);
    }
}

void BoxPage::sortBy(int order) {
    if (!sortList(s_.player, sortedList(sortTab_.value_or(tab_)), order)) return;
    if (sortPanel_) sortPanel_->removeSelf();
    sortTab_.reset();
    after(true);
}

}  // namespace fivefold
