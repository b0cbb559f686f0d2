#include "gameScene/menu/collection/cardDetails.h"

#include "engine/display/picture.h"
#include "engine/stage/stage.h"
#include "gameFunction/menu/equipping.h"
#include "gameFunction/player/ownedLists.h"
#include "gameScene/menu/collection/collectionWords.h"
#include "gameScene/menu/collection/entryPopUp.h"
#include "gameScene/menu/collection/entryTexts.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {
namespace {

// The tutorial's points: back (70, 240), the zone tabs (345, 675) and (443, 677), the change button (400, 778).
constexpr double centreX = 247;
constexpr double zoneTabsY = 676;
constexpr double changeY = 778;
constexpr double zoneTextY = 820;
const TextStyle bodyStyle{
    .size = 22, .color = Color::rgb(0xffffff), .width = 420, .align = Align::centre, .outline = 1};
const TextStyle zoneStyle{
    .size = 18, .color = Color::rgb(0xffffff), .width = 430, .align = Align::centre, .outline = 1};

/// The catalogue record of the possession the card wears, if any.
std::optional<PossessionRecord> wornBy(const Player& player, int card, const Catalogue& catalogue, Language language) {
    const auto position = findCards(player, card);
    if (!position || !player.myCards[*position].csp) return std::nullopt;
    return catalogue.getCsp(*player.myCards[*position].csp, language).take();
}

}  // namespace

CardDetails::CardDetails(Stage& stage, Group& layer, Player& player, const Catalogue& catalogue, const GameSet& gameSet,
                         Language language, Hooks hooks, EffectSources effect, TeachButtons* teach)
    : stage_(stage),
      player_(player),
      catalogue_(catalogue),
      language_(language),
      hooks_(std::move(hooks)),
      dialog_(stage, language),
      teach_(teach) {
    Assets& assets = stage.assets();
    group_ = layer.add(make<Group>());
    group_->visible = false;
    auto backdrop = group_->add(make<Rectangle>(Size{576, 1024}, Color{0, 0, 0, 0.6f}));
    backdrop->setPosition({288, 512});
    backdrop->onTouch = [](const TouchEvent&) { return true; };
    group_->add(assets.picture("appDownload/boxmenu/infobg.png"))->setPosition({centreX, 592});
    const auto handler = [this](const TouchEvent& event) { return onButton(event); };
    back_ = group_->add(
        makeButton(assets, "appDownload/boxmenu/back.png", "appDownload/boxmenu/backp.png", "back", handler));
    back_->setPosition({70, 240});
    name_ = group_->add(assets.text("", {.size = 30, .color = Color::rgb(0xffe08a), .width = 300, .outline = 2}));
    name_->setPosition({320, 240});
    number_ = group_->add(assets.text("", {.size = 20, .color = Color::rgb(0xffffff), .width = 300, .outline = 1}));
    number_->setPosition({320, 275});
    pictures_ = group_->add(make<Group>());
    level_ = group_->add(assets.text("", bodyStyle));
    level_->setPosition({centreX, 310});
    bar_ = group_->add(
        make<MaskedBar>(assets, "appDownload/boxmenu/expframe.png", "appDownload/boxmenu/exp.png", Size{300, 20}));
    bar_->setPosition({centreX, 350});
    figures_ = group_->add(assets.text("", {.size = 22, .color = Color::rgb(0xffffff), .width = 260, .outline = 1}));
    figures_->setPosition({340, 470});
    stars_ = group_->add(make<Group>());
    skillTab_ = group_->add(makeButton(assets, "appDownload/boxmenu/zoneskill.png",
                                       "appDownload/boxmenu/zoneskillp.png", "skill", handler));
    skillTab_->setPosition({149, zoneTabsY});
    noteTab_ = group_->add(
        makeButton(assets, "appDownload/boxmenu/zonenote.png", "appDownload/boxmenu/zonenotep.png", "note", handler));
    noteTab_->setPosition({247, zoneTabsY});
    strTab_ = group_->add(
        makeButton(assets, "appDownload/boxmenu/zonestr.png", "appDownload/boxmenu/zonestrp.png", "str", handler));
    strTab_->setPosition({345, zoneTabsY});
    cspTab_ = group_->add(
        makeButton(assets, "appDownload/boxmenu/zonecsp.png", "appDownload/boxmenu/zonecspp.png", "csp", handler));
    cspTab_->setPosition({443, zoneTabsY});
    skillZone_ = group_->add(make<Group>());
    skill_ = skillZone_->add(assets.text("", zoneStyle));
    skill_->setPosition({centreX, zoneTextY});
    descriptionZone_ = group_->add(make<Group>());
    description_ = descriptionZone_->add(assets.text("", zoneStyle));
    description_->setPosition({centreX, zoneTextY});
    possessionZone_ = group_->add(make<Group>());
    takeOff_ = possessionZone_->add(
        makeButton(assets, "appDownload/boxmenu/takeoff.png", "appDownload/boxmenu/takeoffp.png", "takeoff", handler));
    takeOff_->setPosition({centreX, changeY});
    takeOffSoul_ = possessionZone_->add(makeButton(assets, "appDownload/boxmenu/takeoffsoul.png",
                                                   "appDownload/boxmenu/takeoffsoulp.png", "takeoffsoul", handler));
    takeOffSoul_->setPosition({centreX - 155, changeY});
    equip_ = possessionZone_->add(
        makeButton(assets, "appDownload/boxmenu/equip.png", "appDownload/boxmenu/equipp.png", "equip", handler));
    equip_->setPosition({400, changeY});
    possession_ = possessionZone_->add(assets.text(
        "", {.size = 18, .color = Color::rgb(0xffffff), .width = 430, .align = Align::centre, .outline = 1}));
    possession_->setPosition({centreX, 900});
    strengthenZone_ = group_->add(make<Group>());
    strengthen_.emplace(stage, *strengthenZone_, player, catalogue, gameSet, language,
                        StrengthenZone::Hooks{.pickItems = hooks_.pickItems,
                                              .savePlayer = hooks_.savePlayer,
                                              .changed =
                                                  [this] {
                                                      if (hooks_.changed) hooks_.changed();
                                                      refresh();
                                                  }},
                        std::move(effect), teach);
    if (teach) {
        (*teach)["return"] = back_;
        (*teach)["strzone"] = strTab_;
        (*teach)["cspzone"] = cspTab_;
        (*teach)["changecsp"] = equip_;
    }
    showZone(Zone::skill);
}

Handle<PushButton> CardDetails::zoneButton(Zone zone) const {
    switch (zone) {
        case Zone::skill: return skillTab_;
        case Zone::description: return noteTab_;
        case Zone::possession: return cspTab_;
        case Zone::strengthening: return strTab_;
    }
    return cspTab_;
}

void CardDetails::showZone(Zone zone) {
    skillZone_->visible = zone == Zone::skill;
    descriptionZone_->visible = zone == Zone::description;
    possessionZone_->visible = zone == Zone::possession;
    strengthenZone_->visible = zone == Zone::strengthening;
}

CardDetails::~CardDetails() {
    dialog_.close();
    strengthen_.reset();
    group_->removeSelf();
}

void CardDetails::open(int cardPosId) {
    if (card_ != cardPosId) showZone(Zone::skill);
    card_ = cardPosId;
    strengthen_->choose(cardPosId);
    group_->visible = true;
    group_->toFront();
    refresh();
}

void CardDetails::close() {
    dialog_.close();
    strengthen_->leave();
    group_->visible = false;
}

void CardDetails::refresh() {
    const auto position = findCards(player_, card_);
    if (!position) return close();
    const OwnedCard& card = player_.myCards[*position];
    const EntryTexts texts = textsOf(catalogue_, card, language_);
    name_->setText(texts.name);
    number_->setText(fill(collectionWords::number.in(language_), {std::to_string(card.no)}));
    // The owned entry's own texts are empty: the description comes from the catalogue record, in the player's language.
    const auto record = catalogue_.getCharAttr(card.id, language_);
    description_->setText(record ? record->note : std::string());
    drawPictures(card);
    drawSkills(card);
    level_->setText(
        fill(collectionWords::cardLine.in(language_), {std::to_string(card.lv), std::to_string(card.maxLv)}) + "    " +
        fill(collectionWords::experience.in(language_),
             {std::to_string(static_cast<int>(card.expValue)), std::to_string(card.maxExp)}));
    bar_->countUp(stage_.scheduler(), card.expValue, card.maxExp);
    stars_->clear();
    addStars(stage_.assets(), *stars_, cardStars(catalogue_, card), {centreX, 600});
    figures_->setText(
        fill(collectionWords::figures.in(language_), {std::to_string(card.hp), std::to_string(card.damage),
                                                      std::to_string(card.avoid), oneDecimalFormat(card.crit)}));
    const auto worn = wornBy(player_, card_, catalogue_, language_);
    possession_->setText(worn ? worn->name + "\n" + worn->note
                              : std::string(collectionWords::noPossession.in(language_)));
    takeOff_->visible = worn.has_value();
    takeOffSoul_->visible = worn.has_value();
    strengthen_->refresh();
}

void CardDetails::drawPictures(const OwnedCard& card) {
    Assets& assets = stage_.assets();
    pictures_->clear();
    auto art = pictures_->add(assets.picture("appDownload/cardInformation/cards/" + card.id + ".png"));
    art->setScale(0.38);
    art->setPosition({110, 460});
    pictures_
        ->add(assets.picture("appDownload/cardzone/" + std::to_string(card.racetype) + std::to_string(card.property) +
                             ".png"))
        ->setPosition({470, 275});
}

void CardDetails::drawSkills(const OwnedCard& card) {
    // A card without such a record shows nothing in its place.
    std::string text;
    if (const auto skill = catalogue_.getSkillAttr(card.activeSkill, language_); skill && !skill->name.empty()) {
        text = fill(collectionWords::skillLine.in(language_), {skill->name, std::to_string(skill->strategypoint)}) +
               "\n" + skill->note;
    }
    if (const auto passive = catalogue_.getAbiliesAttr(card.passiveSkill, language_);
        passive && !passive->name.empty()) {
        text += (text.empty() ? "" : "\n\n") + passive->name + "\n" + passive->note;
    }
    skill_->setText(text);
}

bool CardDetails::onButton(const TouchEvent& event) {
    const std::string& id = event.target->id;
    const bool tab = id == "str" || id == "csp" || id == "skill" ||
                     id == "note";  // Zone tabs act on "began", the buttons on "ended".
    if (event.phase != (tab ? TouchPhase::began : TouchPhase::ended) || dialog_) return true;
    if (id == "back") {
        close();
    } else if (tab) {
        showZone(id == "str"     ? Zone::strengthening
                 : id == "csp"   ? Zone::possession
                 : id == "skill" ? Zone::skill
                                 : Zone::description);
    } else if (id == "equip" && hooks_.pickPossession) {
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
    ask(fill(question.in(language_), {worn->name}), [this, forSoul] {
        const Equipping answer =
            forSoul ? takeOffForSoul(player_, card_, catalogue_) : takeOffForMat2(player_, card_, catalogue_);
        if (answer == Equipping::notEnoughMat2) tell(std::string(collectionWords::tooFewMat2.in(language_)));
        if (answer == Equipping::noSoul) tell(std::string(collectionWords::tooFewSoul.in(language_)));
        if (answer != Equipping::done) return;
        if (hooks_.savePlayer) hooks_.savePlayer();
        if (hooks_.changed) hooks_.changed();
        refresh();
    });
}

void CardDetails::equipChosen(int possessionPosId) {
    const auto card = findCards(player_, card_);
    const auto possession = findCsp(player_, possessionPosId);
    if (!card || !possession) return;
    const std::string name = textsOf(catalogue_, player_.myCsp[*possession], language_).name;
    const auto worn = wornBy(player_, card_, catalogue_, language_);
    // Keep as designed: the possession worn before is used up, and the question says so.
    std::string question = worn ? fill(collectionWords::equipOver.in(language_), {name, worn->name})
                                : fill(collectionWords::equip.in(language_), {name});
    ask(std::move(question), [this, possessionPosId] {
        if (equipPossession(player_, card_, possessionPosId).result != Equipping::done) return;
        if (hooks_.savePlayer) hooks_.savePlayer();
        if (hooks_.changed) hooks_.changed();
        refresh();
    });
    if (teach_ && dialog_.get()) (*teach_)["cspsure"] = dialog_.get()->sureButton();
}

void CardDetails::ask(std::string question, std::function<void()> act) {
    dialog_.ask(*group_, std::move(question), std::move(act));
}

void CardDetails::tell(std::string text) {
    dialog_.tell(*group_, std::move(text));
}

}  // namespace fivefold
