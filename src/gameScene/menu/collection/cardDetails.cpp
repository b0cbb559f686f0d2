/*
 * Drives the details page of one owned card, from laying out its widgets to redrawing them after a
 * change. The constructor makes the header, the tabs and five zone groups, then a chain of six
 * steps fills them; open, showZone and refresh run the steps still left before touching widgets
 * those steps create. The page keeps only the card's posId and looks the card up in the player's
 * record at each refresh. onButton turns touches into a zone switch, a picker request or a
 * question, and an answer that succeeds is saved, reported through the hooks and drawn again.
 */
#include "gameScene/menu/collection/cardDetails.h"

#include "engine/display/picture.h"
#include "engine/stage/stage.h"
#include "gameFunction/menu/equipping.h"
#include "gameFunction/player/cardStats.h"
#include "gameFunction/player/ownedLists.h"
#include "gameScene/menu/collection/collectionFonts.h"
#include "gameScene/menu/collection/collectionWords.h"
#include "gameScene/menu/collection/entryPopUp.h"
#include "gameScene/menu/collection/entryTexts.h"
#include "gameScene/shared/menuKit/scrollBars.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {
namespace {

// The tutorial's points: back (70, 240), the zone tabs (345, 675) and (443, 677), the change button (400, 778).
constexpr double centreX = 247;
constexpr double zoneTabsY = 676;
constexpr double firstTabX = 51;
constexpr double tabPitch = 98;
constexpr double changeY = 778;
// In the order of Zone, since onButton casts an index found here to a Zone: "str" stands at 3 and
// gives Zone::strengthening. The same index picks from tabs_ and zones_, so a change of order has
// to be made in all of them.
constexpr std::array<std::string_view, 5> tabNames{"skill", "stats", "note", "str", "csp"};
constexpr double dimCaption = 0.45;
// The zones' ground, from the tabs' upper edge to the page's lower one.
constexpr Point zoneCentre{247, 834};
constexpr double zoneBottom = 1014;
// Zone 1: the skill's row and note, then the passive ability's.
constexpr double skillY = 724;
constexpr double passiveY = 866;
constexpr double noteGap = 22;  // From a row to the top of its note.
constexpr double labelX = 52;
constexpr double nameLeft = 104;
// Zone 3: the description's window.
constexpr Point descriptionCorner{12, 712};
constexpr Size descriptionWindow{470, 280};
const TextStyle nameStyle{.size = 20, .color = Color::rgb(0xffe08a), .bold = true, .width = 300, .outline = 1};
const TextStyle noteStyle{.size = 17, .color = Color::rgb(0xffffff), .bold = true, .width = 470, .outline = 1};

/// The catalogue record of the possession the card wears, if any.
std::optional<PossessionRecord> wornBy(const Player& player, int card, const Catalogue& catalogue, Language language) {
    // The result is empty when the card is gone, when it wears nothing and when the catalogue has
    // no record for what it wears. Callers treat the three alike, as nothing worn.
    const auto position = findCards(player, card);
    if (!position || !player.myCards[*position].csp) return std::nullopt;
    return catalogue.getCsp(*player.myCards[*position].csp, language).take();
}

}  // namespace

// The order of calls matters: buildTabs makes the zone groups and panels_ that the steps fill, and
// buildChain runs step 1 before the constructor returns. Stage, player, catalogue and game set are
// kept by reference and must outlive the page.
CardDetails::CardDetails(Stage& stage, Group& layer, Player& player, const Catalogue& catalogue, const GameSet& gameSet,
                         Language language, Hooks hooks, EffectSources effect, TeachButtons* teach,
                         const BitmapText* fonts)
    : stage_(stage),
      player_(player),
      gameSet_(gameSet),
      catalogue_(catalogue),
      language_(language),
      hooks_(std::move(hooks)),
      fonts_(fonts),
      dialog_(stage, language, true),
      teach_(teach),
      effect_(std::move(effect)) {
    dialog_.setSound(hooks_.buttonSound, false);  // The possession questions sound as they answer.
    group_ = layer.add(make<Group>());
    group_->visible = false;
    buildHeader();
    buildTabs();
    if (teach) {
        (*teach)["return"] = back_;
        (*teach)["strzone"] = tabs_[3];
        (*teach)["cspzone"] = tabs_[4];
    }
    zones_[0]->visible = true;  // The skill zone shows first.
    buildChain();
}

// Counts first, so built_ is the number of the step now running: the first call takes case 1, and
// the sixth reaches default with whole() already true. It must not be called on a whole page, as a
// seventh call would land in default again and build the panels twice.
void CardDetails::buildStep() {
    switch (++built_) {
        case 1: buildSkillZone(); break;
        case 2: stats_.emplace(stage_, *zones_[1], fonts_, gameSet_); break;
        case 3: buildDescriptionZone(); break;
        case 4:
            strengthen_.emplace(stage_, *zones_[3], player_, catalogue_, gameSet_, language_,
                                StrengthenZone::Hooks{.pickItems = hooks_.pickItems,
                                                      .savePlayer = hooks_.savePlayer,
                                                      .changed =
                                                          [this] {
                                                              // The grids hear of the change before this page
                                                              // redraws itself. The hook may be unset, hence the
                                                              // test.
                                                              if (hooks_.changed) hooks_.changed();
                                                              refresh();
                                                          },
                                                      .resultClosed = [this] { showZone(Zone::stats); },
                                                      .buttonSound = hooks_.buttonSound},
                                teach_, fonts_);
            break;
        case 5:
            buildPossessionZone();
            // The change button exists only from this step on, so it cannot join the tutorial's
            // other entries in the constructor.
            if (teach_) (*teach_)["changecsp"] = equip_;
            break;
        // Needs strengthen_ from step 4 and panels_ from buildTabs. The effect sources are moved
        // out here, so they serve one call only.
        default: strengthen_->buildPanels(*panels_, std::move(effect_), teach_, fonts_); break;
    }
}

// Step 1 runs at once, step 2 after 200 ms and step 6 after 1000 ms; then whole() holds and
// nothing more is scheduled.
void CardDetails::buildChain() {
    buildStep();
    if (!whole()) stage_.scheduler().after(buildScope_, buildGap, [this] { buildChain(); });
}

void CardDetails::finishBuilding() {
    if (whole()) return;
    // The step already scheduled has to be dropped first. Left alone it would fire on a whole page
    // and call buildStep a seventh time.
    buildScope_.cancel();
    while (!whole()) buildStep();
}

void CardDetails::buildHeader() {
    Assets& assets = stage_.assets();
    // The dim under the page, from the header down.
    auto backdrop = group_->add(assets.picture("appDownload/menu/menubg.png"));
    backdrop->anchor = {0.5, 1};
    backdrop->setPosition({288, 1024});
    backdrop->alpha = 0.7;
    backdrop->onTouch = [](const TouchEvent&) { return true; };
    group_->add(assets.picture("appDownload/cardInformation/bg.png"))->setPosition({centreX, 592});
    back_ = group_->add(makeButton(assets, "appDownload/cardInformation/return.png",
                                   "appDownload/cardInformation/returnpress.png", "back",
                                   [this](const TouchEvent& event) { return onButton(event); }));
    back_->setPosition({70, 240});
    number_ = group_->add(collectionNumber(assets, fonts_, "listzonefont", {0.5, 0.5}, 1.8));
    number_->setPosition({320, 284});
    // Added empty to hold its place in the drawing order: the art that drawPictures puts in later
    // stays under the level's ground and number, which are added after it.
    pictures_ = group_->add(make<Group>());
    group_->add(assets.picture("appDownload/cardInformation/lvbg.png"))->setPosition({350, 400});
    // Anchored at its right edge, so a longer text such as "10/100" grows to the left from x 456.
    level_ = group_->add(collectionNumber(assets, fonts_, "cardLVfont", {1, 0.5}, 1.4));
    level_->setPosition({456, 400});
    stars_ = group_->add(make<Group>());
}

void CardDetails::buildTabs() {
    Assets& assets = stage_.assets();
    group_->add(assets.picture("appDownload/cardInformation/zonebg.png"))->setPosition(zoneCentre);
    // The picture names count from 1 and the indices from 0: tab 0 takes zone1.png, tab 4 takes
    // zone5.png.
    const auto caption = [](std::size_t i) {
        return "appDownload/cardInformation/zone" + std::to_string(i + 1) + ".png";
    };
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        // The five tabs stand at x 51, 149, 247, 345 and 443, the middle one on centreX.
        const Point at{firstTabX + tabPitch * static_cast<double>(i), zoneTabsY};
        tabs_[i] = group_->add(makeButton(assets, "appDownload/cardInformation/touchzone.png",
                                          "appDownload/cardInformation/touchzone.png", std::string(tabNames[i]),
                                          [this](const TouchEvent& event) { return onButton(event); }));
        tabs_[i]->setPosition(at);
        // Every tab's caption, dimmed; the zone shown lights its own over it.
        tabs_[i]->add(assets.picture(caption(i)))->alpha = dimCaption;
    }
    // Over every tab: the strengthening zone's panels and effect cover them.
    for (std::size_t i = 0; i < zones_.size(); ++i) {
        zones_[i] = group_->add(make<Group>());
        zones_[i]->visible = false;
        auto lit = zones_[i]->add(assets.picture(caption(i)));
        lit->setPosition(tabs_[i]->position());
        lit->id = tabNames[i];  // Touched as its tab.
        // The lit caption lies over its tab's button, so it needs the handler as well; with the
        // tab's id on it, onButton finds the same zone from either.
        lit->onTouch = [this](const TouchEvent& event) { return onButton(event); };
    }
    // The zones' lower edge, in front of them.
    group_->add(assets.picture("appDownload/cardInformation/zonedown.png"))->setPosition({zoneCentre.x, zoneBottom});
    panels_ = group_->add(make<Group>());  // The strengthening's panels, over the whole page.
}

void CardDetails::buildSkillZone() {
    Assets& assets = stage_.assets();
    Group& zone = *zones_[0];
    // Lays out one labelled row and hands its two texts back through the reference parameters.
    // They stay empty until drawSkills fills them.
    const auto row = [&](std::string_view label, double y, Handle<Text>& name, Handle<Text>& note) {
        zone.add(assets.picture("appDownload/cardInformation/" + std::string(label) + ".png"))
            ->setPosition({labelX, y});
        name = zone.add(assets.text("", nameStyle));
        name->anchor = {0, 0.5};
        name->setPosition({nameLeft, y});
        note = zone.add(assets.text("", noteStyle));
        note->anchor = {0.5, 0};
        // The note hangs from its upper edge and grows downwards: the skill's starts at 724 + 22 =
        // 746, the passive ability's at 866 + 22 = 888.
        note->setPosition({centreX, y + noteGap});
    };
    row("skill", skillY, skill_, skillNote_);
    row("passive", passiveY, passive_, passiveNote_);
    zone.add(assets.picture("appDownload/cardInformation/skillcost.png"))->setPosition({392, skillY});
    spCost_ = zone.add(collectionNumber(assets, fonts_, "expfont", {1, 0.5}, 1.5));
    spCost_->setPosition({482, skillY});
    // Kept apart from the zone's fixed pictures, so that drawSkills can clear it without taking
    // the row labels and the cost picture along.
    skillPictures_ = zone.add(make<Group>());
}

void CardDetails::buildDescriptionZone() {
    auto view = make<ScrollView>(
        stage_, verticalOnly({.size = descriptionWindow, .hideBackground = true, .barCells = detailsBar()}));
    view->setPosition(descriptionCorner);
    descriptionView_ = zones_[2]->add(view);
    description_ = descriptionView_->insert(stage_.assets().text(
        "", {.size = 20, .color = Color::rgb(0xffffff), .bold = true, .width = 460, .outline = 1}));
    description_->anchor = {0, 0};
    // Lines of up to 460 that start 4 in from the corner end at 464, within the window's width of
    // 470.
    description_->setPosition({4, 4});
}

void CardDetails::buildPossessionZone() {
    Assets& assets = stage_.assets();
    Group& zone = *zones_[4];
    zone.add(assets.picture("appDownload/cardInformation/cspbg.png"))->setPosition({zoneCentre.x, 862});
    // One handler serves the three buttons; onButton tells them apart by the id each is made with.
    const auto handler = [this](const TouchEvent& event) { return onButton(event); };
    takeOff_ = zone.add(makeButton(assets, "appDownload/cardInformation/csp.png",
                                   "appDownload/cardInformation/cspp.png", "takeoff", handler));
    takeOff_->setPosition({centreX, changeY});
    takeOffSoul_ = zone.add(makeButton(assets, "appDownload/cardInformation/cspsoul.png",
                                       "appDownload/cardInformation/cspsoulp.png", "takeoffsoul", handler));
    // At x 247 - 155 = 92, left of the other take-off button at 247 and the change button at 400.
    takeOffSoul_->setPosition({centreX - 155, changeY});
    equip_ = zone.add(makeButton(assets, "appDownload/cardInformation/cspch.png",
                                 "appDownload/cardInformation/cspchp.png", "equip", handler));
    equip_->setPosition({400, changeY});
    possession_ = zone.add(assets.text(
        "",
        {.size = 22, .color = Color::rgb(0xffe08a), .bold = true, .width = 230, .align = Align::centre, .outline = 1}));
    possession_->setPosition({300, 850});
    possessionNote_ = zone.add(assets.text(
        "",
        {.size = 17, .color = Color::rgb(0xffffff), .bold = true, .width = 250, .align = Align::centre, .outline = 1}));
    possessionNote_->anchor = {0.5, 0};
    possessionNote_->setPosition({300, 875});
}

Handle<PushButton> CardDetails::zoneButton(Zone zone) const {
    return tabs_[static_cast<std::size_t>(zone)];
}

void CardDetails::showZone(Zone zone) {
    // stats_ is empty before step 2 and is used below whichever zone is chosen, so the steps still
    // to come run first.
    finishBuilding();
    zone_ = zone;
    for (std::size_t i = 0; i < zones_.size(); ++i) zones_[i]->visible = i == static_cast<std::size_t>(zone);
    // The stats zone's count and cross-fade run only while it is the zone chosen; choosing another
    // one stops them.
    if (zone == Zone::stats)
        stats_->restart();
    else
        stats_->stop();
}

CardDetails::~CardDetails() {
    // The question and the strengthening zone go first, while the page's groups they were built
    // into still stand.
    dialog_.close();
    strengthen_.reset();
    if (group_) group_->removeSelf();
}

void CardDetails::open(int cardPosId, bool back) {
    finishBuilding();  // Opened while the menu is still building it: the page comes whole.
    // After a picker the zone is kept only for the same card: with card 7 open on strengthening,
    // open(7, true) stays there, while open(9, true) starts on the skill zone. The test must come
    // before card_ takes the new value.
    if (!back || card_ != cardPosId) showZone(Zone::skill);
    card_ = cardPosId;
    descriptionView_->scrollTo({0, 0});
    strengthen_->choose(cardPosId);
    group_->visible = true;
    group_->toFront();
    // Comes after card_ is set and the page made visible. If the card is gone, refresh closes the
    // page, and showing it afterwards would undo that.
    refresh();
    // A slide still running is dropped before x is set, or it would go on moving the page against
    // the new one.
    slideScope_.cancel();
    group_->x = slideFrom;
    stage_.tweens().to(slideScope_, group_, {.x = 0}, {.time = slideTime, .delay = slideDelay});
    // A zone kept from before has not passed through showZone this time, so its count is started
    // here. A page opened on the skill zone skips this.
    if (zone_ == Zone::stats) stats_->restart();
}

void CardDetails::close() {
    dialog_.close();
    if (whole()) {  // Else it has never been opened.
        strengthen_->leave();
        stats_->stop();
    }
    // A slide cut short would leave the page part of the way across, so x goes back to its resting
    // place.
    slideScope_.cancel();
    group_->x = 0;
    group_->visible = false;
}

void CardDetails::refresh() {
    finishBuilding();
    // The figures follow the level, race and bonuses, whatever an older record stored.
    updateCards(player_, catalogue_, gameSet_);
    // Searched again at each refresh, as the card may have left the record since the last one; the
    // page then closes instead of drawing an old card.
    const auto position = findCards(player_, card_);
    if (!position) return close();
    // A reference into the player's own list: nothing below may add or remove cards while it is in
    // use.
    const OwnedCard& card = player_.myCards[*position];
    number_->setText("NO. " + std::to_string(card.no));
    // The owned entry's own texts are empty: the description comes from the catalogue record, in the player's language.
    const auto record = catalogue_.getCharAttr(card.id, language_);
    // Without a catalogue record the text is emptied, so the description of the card shown before
    // does not stay.
    description_->setText(record ? record->note : std::string());
    drawPictures(card);
    drawSkills(card);
    // Level and highest level: lv 12 with maxLv 40 shows "12/40".
    level_->setText(std::to_string(card.lv) + "/" + std::to_string(card.maxLv));
    // Emptied before the new stars are added, so those of an earlier draw do not stay beneath
    // them.
    stars_->clear();
    addStars(stage_.assets(), *stars_, cardStars(catalogue_, card), {350, 500});
    stats_->show(card);
    drawPossession();
    strengthen_->refresh();
}

void CardDetails::drawPictures(const OwnedCard& card) {
    Assets& assets = stage_.assets();
    pictures_->clear();
    auto art = pictures_->add(assets.picture("appDownload/cardInformation/cards/" + card.id + ".png"));
    art->setScale(0.38);
    art->setPosition({110, 460});
    // The name, the property and the race type, each a picture of its own.
    pictures_->add(assets.picture("appDownload/name/" + card.id + ".png"))->setPosition({320, 240});
    // The property's picture has a "p" before its number and the race type's has the bare number:
    // a 2 in each loads p2.png and 2.png.
    pictures_->add(assets.picture("appDownload/cardInformation/p" + std::to_string(card.property) + ".png"))
        ->setPosition({276, 330});
    pictures_->add(assets.picture("appDownload/cardInformation/" + std::to_string(card.racetype) + ".png"))
        ->setPosition({356, 330});
}

void CardDetails::drawSkills(const OwnedCard& card) {
    // A card without such a record shows empty texts and no picture there.
    Assets& assets = stage_.assets();
    // The combo and the trigger picture share this group, so it is cleared once, before either is
    // added.
    skillPictures_->clear();
    const auto skill = catalogue_.getSkillAttr(card.activeSkill, language_);
    // A record with an empty name counts as no skill, just like a missing record. The texts are
    // set in both cases, so nothing remains from the card drawn before.
    const bool hasSkill = skill && !skill->name.empty();
    skill_->setText(hasSkill ? skill->name : "");
    skillNote_->setText(hasSkill ? skill->note : "");
    spCost_->setText(hasSkill ? std::to_string(skill->strategypoint) : "");
    if (hasSkill) {
        skillPictures_->add(assets.picture("appDownload/cardzone/combo" + std::to_string(skill->combolv) + ".png"))
            ->setPosition({340, skillY});
    }
    const auto passive = catalogue_.getAbiliesAttr(card.passiveSkill, language_);
    const bool hasPassive = passive && !passive->name.empty();
    passive_->setText(hasPassive ? passive->name : "");
    passiveNote_->setText(hasPassive ? passive->note : "");
    if (hasPassive) {
        skillPictures_
            ->add(assets.picture("appDownload/cardInformation/switch" + std::to_string(passive->switchOn) + ".png"))
            ->setPosition({420, passiveY});
    }
}

void CardDetails::drawPossession() {
    const auto worn = wornBy(player_, card_, catalogue_, language_);
    possession_->setText(worn ? worn->name : "");
    possessionNote_->setText(worn ? worn->note : "");
    if (possessionIcon_) possessionIcon_->removeSelf();
    // The handle is emptied as well as the icon removed, so possessionIcon() answers nothing when
    // no possession is worn.
    possessionIcon_ = {};
    if (worn) {
        possessionIcon_ = zones_[4]->add(stage_.assets().picture("appDownload/boxmenu/csp/" + worn->icon + ".png"));
        possessionIcon_->setPosition({96, 900});
    }
    // Both take-off buttons hide when nothing is worn. The change button stays, since it also
    // serves a card that wears nothing yet.
    takeOff_->visible = worn.has_value();
    takeOffSoul_->visible = worn.has_value();
}

bool CardDetails::onButton(const TouchEvent& event) {
    const std::string& id = event.target->id;
    // For an id that is no tab name this is end(), which is how tabs and buttons are told apart
    // below. While a question is open, touches on either are answered with true and do nothing.
    const auto tab = std::find(tabNames.begin(), tabNames.end(), id);
    // Zone tabs act on "began", the buttons on "ended".
    if (event.phase != (tab != tabNames.end() ? TouchPhase::began : TouchPhase::ended) || dialog_) return true;
    if (tab == tabNames.end() && hooks_.buttonSound) hooks_.buttonSound();
    if (id == "back") {
        // Closed before the hook is called, so whoever hears it finds the page already out of
        // sight.
        close();
        if (hooks_.back) hooks_.back();
    } else if (tab != tabNames.end()) {
        showZone(static_cast<Zone>(tab - tabNames.begin()));
    } else if (id == "equip" && hooks_.pickPossession) {
        // The choice may come long after this touch has ended, and the callback holds the page's
        // address, so the page must still exist when the picker answers.
        hooks_.pickPossession([this](int possession) { equipChosen(possession); });
    } else if (id == "takeoff" || id == "takeoffsoul") {
        takeOff(id == "takeoffsoul");
    }
    return true;
}

void CardDetails::takeOff(bool forSoul) {
    const auto worn = wornBy(player_, card_, catalogue_, language_);
    if (!worn) return;
    const auto& question = forSoul ? collectionWords::takeOffSoul : collectionWords::takeOff;
    // The soul way is paid with mat3, the other with mat2. The item's name goes into the question
    // and is kept for the notice.
    const std::string price = itemName(catalogue_, forSoul ? "mat3" : "mat2", language_);
    ask(
        fill(question.in(language_), {price, worn->name}),
        [this, forSoul, price] {
            // The rule runs only once the question is accepted, and works from the record as it
            // stands at that moment.
            const Equipping answer =
                forSoul ? takeOffForSoul(player_, card_, catalogue_) : takeOffForMat2(player_, card_, catalogue_);
            // Too few soulstones: the question closes and nothing changes, without a word.
            if (answer == Equipping::noSoul) tell(fill(collectionWords::tooFewSoul.in(language_), {price}));
            // A refusal stops here with the record neither saved nor redrawn; noSoul has shown its
            // notice by now, and other refusals show none.
            if (answer != Equipping::done) return;
            // The record is written first, then the grids are told, then this page draws the card
            // without its possession.
            if (hooks_.savePlayer) hooks_.savePlayer();
            if (hooks_.changed) hooks_.changed();
            refresh();
        },
        forSoul ? "appDownload/csp/mat3bg.png" : "appDownload/csp/mat2bg.png");
}

void CardDetails::equipChosen(int possessionPosId) {
    const auto card = findCards(player_, card_);
    const auto possession = findCsp(player_, possessionPosId);
    // Either entry may be missing from the record when the picker answers; then no question is
    // asked.
    if (!card || !possession) return;
    const std::string name = textsOf(catalogue_, player_.myCsp[*possession], language_).name;
    const auto worn = wornBy(player_, card_, catalogue_, language_);
    // Keep as designed: the possession worn before is used up, and the question says so.
    std::string question = worn ? fill(collectionWords::equipOver.in(language_), {name, worn->name})
                                : fill(collectionWords::equip.in(language_), {name});
    ask(
        std::move(question),
        [this, possessionPosId] {
            // The posId is captured rather than the index found above, because an index could
            // point at another entry by the time the question is answered.
            if (equipPossession(player_, card_, possessionPosId).result != Equipping::done) return;
            if (hooks_.savePlayer) hooks_.savePlayer();
            if (hooks_.changed) hooks_.changed();
            refresh();
        },
        "appDownload/csp/csponbg.png");
    // The sure button belongs to the question just opened, so the tutorial's entry is set anew
    // after each ask.
    if (teach_ && dialog_.get()) (*teach_)["cspsure"] = dialog_.get()->sureButton();
}

void CardDetails::ask(std::string question, std::function<void()> act, std::string panel) {
    // The question hangs in the page's own group and so disappears with it. The default centre is
    // passed only to reach the panel argument behind it.
    dialog_.ask(*group_, std::move(question), std::move(act), ConfirmDialog::defaultCentre, std::move(panel));
}

void CardDetails::tell(std::string text) {
    dialog_.tell(*group_, std::move(text));
}

}  // namespace fivefold
