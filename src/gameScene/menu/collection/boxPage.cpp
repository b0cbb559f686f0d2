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

// The first tile's centre lies at (108, 330) on the screen, where the tutorial points at the first entry.
constexpr double gridTop = 260;
constexpr double gridHeight = 600;
// The boxes' buttons one under the other, items, possessions, cards; the possessions' where the tutorial points.
constexpr double boxButtonsTop = 370;
constexpr double boxButtonPitch = 150;
// Where each pop-up's first button stands.
constexpr double itemFirstY = 651;
constexpr double possessionFirstY = 697;
constexpr double composeFirstY = 660;
constexpr double centreX = 247;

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
    : s_(std::move(services)), dialog_(s_.stage, s_.language) {
    Assets& assets = s_.stage.assets();
    group_ = page.add(make<Group>());
    dialogs_ = dialogs.add(make<Group>());
    popUp_.emplace(s_.stage, *dialogs_);
    chooser_ = group_->add(make<Group>());
    constexpr std::array<const char*, 3> boxPictures{"appDownload/boxmenu/b3", "appDownload/boxmenu/b2",
                                                     "appDownload/boxmenu/b1"};
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const std::string file = boxPictures[i];
        tabs_[i] = chooser_->add(
            makeButton(assets, file + ".png", file + "p.png", std::to_string(i), [this, i](const TouchEvent& event) {
                if (event.phase == TouchPhase::ended) showTab(static_cast<Tab>(i));
                return true;
            }));
        const auto tab = static_cast<Tab>(i);
        const int place = tab == Tab::items ? 0 : tab == Tab::possessions ? 1 : 2;
        tabs_[i]->setPosition({256, boxButtonsTop + boxButtonPitch * place});
    }
    opened_ = group_->add(make<Group>());
    opened_->visible = false;
    count_ = opened_->add(collectionNumber(assets, s_.fonts, "spfont", {0, 0.5}));
    count_->setPosition({24, 235});
    empty_ = opened_->add(assets.text(std::string(collectionWords::boxEmpty.in(s_.language)),
                                      {.size = 24, .color = Color::rgb(0xc8c8e0), .outline = 2}));
    empty_->setPosition({centreX, 520});
    empty_->visible = false;
    grid_ = opened_->add(make<TileGrid>(s_.stage, assets, gridHeight, GridLayout{}, listBar()));
    grid_->setPosition({0, gridTop});
    grid_->onPick = [this](int posId) { onPick(posId); };
    grid_->onLongPress = [this](int posId) {  // A card held opens its details.
        if (tab_ == Tab::cards && mode_ == PickingMode::box && !popUpOpen() && !dialog_ && s_.details)
            s_.details(posId);
    };
    grid_->onTileDrawn = [this](std::size_t index, const Handle<DisplayObject>& tile) {
        if (s_.teach && index == 0 && tab_ != Tab::cards) (*s_.teach)[tab_ == Tab::items ? "stuff1" : "csp1"] = tile;
        // A card in any team wears the party mark.
        if (tab_ == Tab::cards && index < s_.player.myCards.size() &&
            checkTeam(s_.player, s_.player.myCards[index].posId))
            addPartyMark(s_.stage, scope_, s_.fonts, tile);
    };
    const auto handler = [this](const TouchEvent& event) { return onButton(event); };
    back_ = opened_->add(makeButton(assets, "appDownload/cardInformation/return.png",
                                    "appDownload/cardInformation/returnpress.png", "back", handler));
    back_->setPosition({110, 910});
    sort_ = opened_->add(
        makeButton(assets, "appDownload/teammenu/sort.png", "appDownload/teammenu/sortpress.png", "sort", handler));
    sort_->setPosition({410, 910});
    done_ = opened_->add(
        makeButton(assets, "appDownload/boxmenu/done.png", "appDownload/boxmenu/donep.png", "done", handler));
    done_->setPosition({251, 978});
    done_->visible = false;
    if (s_.teach) (*s_.teach)["csp"] = tabs_[1];
    if (s_.teach) (*s_.teach)["stuffsure"] = done_;
    refresh();
}

bool BoxPage::onButton(const TouchEvent& event) {
    if (event.phase != TouchPhase::ended || popUpOpen() || dialog_) return true;
    const std::string& id = event.target->id;
    if (id == "sort") openSort();
    if (id == "back" && !picking()) closeBox();
    if (id == "done" && picking()) {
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
    popUp_->close();
    opened_->visible = false;
    chooser_->visible = true;
}

BoxPage::~BoxPage() {
    popUp_.reset();
    if (group_) group_->removeSelf();
    if (dialogs_) dialogs_->removeSelf();
}

void BoxPage::showTab(Tab tab) {
    tab_ = tab;
    chooser_->visible = false;
    opened_->visible = true;
    popUp_->close();
    grid_->scrollTo({0, 0});
    refresh();
}

void BoxPage::pick(Tab tab, PickingMode mode, Chosen chosen, std::function<void()> finished) {
    reset();
    mode_ = mode;
    chosen_ = std::move(chosen);
    finished_ = std::move(finished);
    done_->visible = true;
    back_->visible = false;
    showTab(tab);
}

void BoxPage::reset() {
    popUp_->close();
    dialog_.close();
    if (sortPanel_) sortPanel_->removeSelf();
    sortTab_.reset();
    mode_ = PickingMode::box;
    chosen_ = {};
    finished_ = {};
    done_->visible = false;
    back_->visible = true;
    closeBox();
    refresh();
}

void BoxPage::refresh() {
    const auto shown = entries();
    grid_->show(shown);
    const Player& player = s_.player;
    const int size = tab_ == Tab::cards ? player.cardBox : tab_ == Tab::possessions ? player.cspBox : player.stuffBox;
    count_->setText(std::to_string(shown.size()) + "/" + std::to_string(size));
    empty_->visible = shown.empty();
}

std::vector<GridEntry> BoxPage::entries() const {
    const Player& player = s_.player;
    std::vector<GridEntry> shown;
    if (tab_ == Tab::cards) {
        for (const OwnedCard& card : player.myCards)
            shown.push_back({card.posId, textsOf(s_.catalogue, card, s_.language).name, showSortInfo(player, card),
                             false, false, GridEntry{}.picture, "appDownload/teammenu/listzone/" + card.id + ".png"});
    } else if (tab_ == Tab::possessions) {
        for (const OwnedPossession& possession : player.myCsp) {
            const std::string count =
                possession.equip ? "" : "x" + std::to_string(fragmentsOwned(player, possession.posId));
            shown.push_back({possession.posId, textsOf(s_.catalogue, possession, s_.language).name, count,
                             possessionDimmed(possession, mode_), false, "appDownload/boxmenu/bgred.png",
                             "appDownload/boxmenu/csp/" + possession.icon + ".png"});
        }
    } else {
        for (const OwnedItem& item : player.myStuff)
            shown.push_back({item.posId, textsOf(s_.catalogue, item, s_.language).name, "", itemDimmed(item, mode_),
                             item.select, "appDownload/boxmenu/bgred.png", itemPicture(item)});
    }
    return shown;
}

void BoxPage::onPick(int posId) {
    if (popUpOpen() || dialog_) return;
    const Player& player = s_.player;
    if (tab_ == Tab::cards) {
        if (const auto* card = byPosId(player.myCards, posId)) openCard(*card);
    } else if (tab_ == Tab::possessions) {
        const auto* possession = byPosId(player.myCsp, posId);
        if (possession && possessionOpens(*possession, mode_)) openPossession(*possession);
    } else if (const auto* item = byPosId(player.myStuff, posId)) {
        openItem(*item);
    }
}

void BoxPage::openCard(const OwnedCard& card) {
    const Language language = s_.language;
    const int posId = card.posId;
    std::vector<EntryPopUp::Action> actions;
    if (mode_ == PickingMode::box) {
        const std::string name = textsOf(s_.catalogue, card, language).name;
        std::string question =
            fill(collectionWords::sellCard.in(language), {name, itemName(s_.catalogue, "mat31", language)});
        if (card.csp) question += collectionWords::sellCardWithPossession.in(language);
        actions.push_back({"sell", [this, posId, question] {
                               confirm(
                                   question,
                                   [this, posId] {
                                       const BoxAction answer = sellCard(s_.player, posId, s_.catalogue);
                                       if (answer == BoxAction::inTeam)
                                           notice(std::string(collectionWords::inTeam.in(s_.language)),
                                                  "appDownload/boxmenu/team/bg.png");
                                       after(answer == BoxAction::done);
                                   },
                                   "appDownload/boxmenu/teambg.png");
                           }});
        if (s_.details) actions.push_back({"details", [this, posId] { s_.details(posId); }});
    } else if (chosen_) {
        actions.push_back({"choose", [this, posId] { pickedOut(posId); }});
    }
    popUp_->open(textsOf(s_.catalogue, card, language).name,
                 fill(collectionWords::cardLine.in(language), {std::to_string(card.lv), std::to_string(card.maxLv)}),
                 std::move(actions), EntryPopUp::defaultFirstY, "appDownload/teammenu/listzone/" + card.id + ".png");
    popUp_->showStars(cardStars(s_.catalogue, card), EntryPopUp::defaultFirstY - 80);
}

void BoxPage::openPossession(const OwnedPossession& possession) {
    const Language language = s_.language;
    const int posId = possession.posId;
    std::vector<EntryPopUp::Action> actions;
    switch (possessionPopUp(possession, mode_)) {
        case PossessionPopUp::compose:
            if (canCompose(s_.player, posId))
                actions.push_back({"compose", [this, posId] {
                                       after(composePossession(s_.player, posId, s_.catalogue).result ==
                                             BoxAction::done);
                                   }});
            break;
        case PossessionPopUp::equip:
            if (chosen_) actions.push_back({"equip", [this, posId] { pickedOut(posId); }});
            break;
        case PossessionPopUp::sell:
            actions.push_back({"sell", [this, posId, name = textsOf(s_.catalogue, possession, language).name,
                                        price = possession.sell] {
                                   confirm(
                                       fill(collectionWords::sellFor.in(s_.language),
                                            {name, std::to_string(price), itemName(s_.catalogue, "mat2", s_.language)}),
                                       [this, posId] { after(sellPossession(s_.player, posId) == BoxAction::done); },
                                       "appDownload/boxmenu/cspbg.png");
                               }});
            break;
    }
    const EntryTexts texts = textsOf(s_.catalogue, possession, language);
    std::string body = texts.note;
    if (!possession.equip)
        body += "\n" + fill(collectionWords::fragments.in(language),
                            {std::to_string(fragmentsOwned(s_.player, posId)), std::to_string(possession.need)});
    const bool composing = possessionPopUp(possession, mode_) == PossessionPopUp::compose;
    popUp_->open(texts.name, body, std::move(actions), composing ? composeFirstY : possessionFirstY,
                 "appDownload/boxmenu/csp/" + possession.icon + ".png");
    if (s_.teach) (*s_.teach)[composing ? "cspmix" : "choosecsp"] = popUp_->button(0);
}

void BoxPage::openItem(const OwnedItem& item) {
    const int posId = item.posId;
    std::vector<EntryPopUp::Action> actions;
    if (mode_ == PickingMode::box) {
        if (itemActionEnabled(item, mode_))
            actions.push_back(
                {"use", [this, posId] { after(useItem(s_.player, posId, s_.now(), s_.gameSet) == BoxAction::done); }});
        actions.push_back(
            {"sell", [this, posId, name = textsOf(s_.catalogue, item, s_.language).name, price = item.sell] {
                 confirm(
                     fill(collectionWords::sellFor.in(s_.language),
                          {name, std::to_string(price), itemName(s_.catalogue, "mat1", s_.language)}),
                     [this, posId] { after(sellItem(s_.player, posId) == BoxAction::done); },
                     "appDownload/boxmenu/stuffbg.png");
             }});
    } else if (chosen_ && itemActionEnabled(item, mode_)) {
        actions.push_back({"choose", [this, posId] { pickedOut(posId); }});
    }
    const EntryTexts texts = textsOf(s_.catalogue, item, s_.language);
    popUp_->open(texts.name, texts.note, std::move(actions), itemFirstY, itemPicture(item));
    if (s_.teach) (*s_.teach)["stuffuse"] = popUp_->button(0);
}

void BoxPage::confirm(std::string question, std::function<void()> act, std::string panel) {
    dialog_.ask(*dialogs_, std::move(question), std::move(act), ConfirmDialog::defaultCentre, std::move(panel));
}

void BoxPage::notice(std::string text, std::string panel) {
    dialog_.tell(*dialogs_, std::move(text), std::move(panel));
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
    auto backdrop = sortPanel_->add(make<Rectangle>(Size{576, 1024}, Color{0, 0, 0, 0.5f}));
    backdrop->setPosition({288, 512});
    backdrop->onTouch = [](const TouchEvent&) { return true; };  // Only a choice closes the panel.
    const Player& player = s_.player;
    const int current = sortOrder(player, sortedList(*sortTab_));
    const auto modes = sortOrders(sortedList(*sortTab_));
    // The cards' eight orders fill the tall panel; the two of items and possessions stand on a short one, centred on
    // it as the eight are on theirs.
    constexpr double panelY = 480;
    constexpr double pitch = 58;
    const bool tall = modes.size() > 2;
    sortPanel_->add(assets.picture(tall ? "appDownload/sort/bg.png" : "appDownload/sort/bgshort.png"))
        ->setPosition({centreX, panelY});
    const double firstY = panelY - pitch * static_cast<double>(modes.size() - 1) / 2;
    const std::size_t firstButton = *sortTab_ == Tab::cards ? 1 : 0;  // The lettered "sort/" buttons by number.
    for (std::size_t i = 0; i < modes.size(); ++i) {
        // The current order's row shows pressed.
        const std::string row = "appDownload/sort/" + std::to_string(firstButton + i);
        auto button = sortPanel_->add(makeButton(assets, modes[i] == current ? row + "p.png" : row + ".png",
                                                 row + "p.png", std::to_string(i), [this, i](const TouchEvent& event) {
                                                     if (event.phase == TouchPhase::ended) sortBy(static_cast<int>(i));
                                                     return true;
                                                 }));
        const double y = firstY + pitch * static_cast<double>(i);
        button->setPosition({centreX, y});
        // The order in force also wears the chosen mark at its left end.
        if (modes[i] == current)
            sortPanel_->add(assets.picture("appDownload/boxmenu/mark.png"))->setPosition({centreX - 156, y});
    }
}

void BoxPage::sortBy(int order) {
    if (!sortList(s_.player, sortedList(sortTab_.value_or(tab_)), order)) return;
    if (sortPanel_) sortPanel_->removeSelf();
    sortTab_.reset();
    after(true);
}

}  // namespace fivefold
