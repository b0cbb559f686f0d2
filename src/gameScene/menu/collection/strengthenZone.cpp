#include "gameScene/menu/collection/strengthenZone.h"

#include <cmath>

#include "engine/display/picture.h"
#include "engine/stage/stage.h"
#include "gameFunction/player/ownedLists.h"
#include "gameScene/menu/collection/collectionFonts.h"
#include "gameScene/menu/collection/collectionWords.h"
#include "gameScene/menu/collection/entryTexts.h"
#include "gameScene/menu/collection/figureRows.h"
#include "gameScene/menu/collection/flicker.h"
#include "gameScene/shared/menuKit/tileGrid.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {
namespace {

// The tutorial points at the first item box (59, 872) and the begin button (399, 969).
constexpr double experienceY = 606;  // Under the card's stars, over the zone tabs.
// The preview's seven rows fit between the zone tabs and the item boxes, whose tops lie at 837.
constexpr FigureRowsLayout previewRows{.labelLeft = 40, .firstRow = 714, .rowPitch = 19, .labelSize = 15};
constexpr double firstBoxX = 59;
constexpr double boxPitch = 75;
constexpr double slotItemScale = 0.7;  // An item's 96-unit picture inside its 70-unit slot.
constexpr double boxesY = 872;
constexpr double beginY = 969;
const TextStyle experienceStyle{.size = 16, .color = Color::rgb(0xffe08a), .bold = true, .outline = 1};
// The tutorial points at the question's OK (321, 797) and the result's OK (261, 821): both panels sit low, over
// the item boxes, with the card's figures in the result panel itself.
constexpr Point questionAt{ConfirmDialog::defaultCentre.x, 797 - ConfirmDialog::buttonsBelow};
constexpr double resultX = 288;  // The result panel's centre.
constexpr double resultY = 680;
constexpr double resultOkBelow = 140;
// Under the heading and clear of the OK, whose top lies at 790; the columns stand further right than the
// preview's so that the longest English label clears the "before" numbers.
constexpr FigureRowsLayout resultRows{
    .labelLeft = 110, .beforeRight = 310, .afterRight = 450, .firstRow = 608, .rowPitch = 26};

}  // namespace

StrengthenZone::StrengthenZone(Stage& stage, Group& zone, Player& player, const Catalogue& catalogue,
                               const GameSet& gameSet, Language language, Hooks hooks, EffectSources effect,
                               TeachButtons* teach, const BitmapText* fonts)
    : stage_(stage),
      player_(player),
      catalogue_(catalogue),
      gameSet_(gameSet),
      language_(language),
      hooks_(std::move(hooks)),
      dialog_(stage, language),
      teach_(teach) {
    Assets& assets = stage.assets();
    group_ = zone.add(make<Group>());
    dialogs_ = zone.add(make<Group>());
    const auto experienceRow = [&](const Words& label, double left, double right) {
        auto text = group_->add(assets.text(std::string(label.in(language)), experienceStyle));
        text->anchor = {0, 0.5};
        text->setPosition({left, experienceY});
        auto number = group_->add(collectionNumber(assets, fonts, "menufont", {1, 0.5}, 0.8));
        number->setPosition({right, experienceY});
        return number;
    };
    experienceNow_ = experienceRow(collectionWords::experienceNow, 30, 236);
    experienceNext_ = experienceRow(collectionWords::experienceNext, 252, 480);
    preview_.emplace(assets, *group_, fonts, language, previewRows);
    flicker(stage, scope_, preview_->afterGroup());  // The "after" figures blink, here and on the result panel.
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        auto box = group_->add(make<Group>());
        box->setPosition({firstBoxX + boxPitch * static_cast<double>(i), boxesY});
        box->add(assets.picture("appDownload/cardInformation/strbox.png"));
        box->onTouch = [this](const TouchEvent& event) {
            if (event.phase == TouchPhase::began) pickItems();  // A touch on any box opens the pick.
            return true;
        };
        boxes_[i] = box;
    }
    cost_ = group_->add(assets.text("", {.size = 20, .color = Color::rgb(0xffffff), .outline = 2}));
    cost_->setPosition({150, beginY});
    begin_ = group_->add(makeButton(assets, "appDownload/cardInformation/begin.png",
                                    "appDownload/cardInformation/beginp.png", "begin",
                                    [this](const TouchEvent& event) { return onButton(event); }));
    begin_->setPosition({399, beginY});
    effect_.emplace(stage, *dialogs_, std::move(effect));
    buildResult(fonts);
    if (teach) {
        (*teach)["strbox"] = boxes_[0];
        (*teach)["strstart"] = begin_;
        (*teach)["resultsure"] = resultOk_;
    }
}

StrengthenZone::~StrengthenZone() {
    dialog_.close();
    if (group_) group_->removeSelf();
    if (dialogs_) dialogs_->removeSelf();
}

void StrengthenZone::buildResult(const BitmapText* fonts) {
    Assets& assets = stage_.assets();
    Group& result = effect_->result();
    result.add(assets.picture("appDownload/cardInformation/resultbg.png"))->setPosition({resultX, resultY});
    result.add(assets.picture("appDownload/strengthen/effect.png"))->setPosition({resultX, resultY - 150});
    result
        .add(assets.text(collectionWords::strengthened.in(language_),
                         {.size = 36, .color = Color::rgb(0xffe08a), .outline = 3}))
        ->setPosition({resultX, resultY - 150});
    result_.emplace(assets, result, fonts, language_, resultRows);
    flicker(stage_, scope_, result_->afterGroup());
    resultOk_ = result.add(
        makeButton(assets, "button/sure.png", "button/surep.png", "resultsure", [this](const TouchEvent& event) {
            if (event.phase != TouchPhase::ended || !effect_->playing()) return true;
            effect_->stop();
            if (hooks_.resultClosed) hooks_.resultClosed();
            return true;
        }));
    resultOk_->setPosition({resultX, resultY + resultOkBelow});
}

void StrengthenZone::choose(int cardPosId) {
    if (card_ != cardPosId) slots_.clear();
    card_ = cardPosId;
    refresh();
}

void StrengthenZone::pickItems() {
    if (dialog_ || effectPlaying() || !hooks_.pickItems) return;
    clearItemChoice(player_);
    for (const int posId : slots_) toggleItemChoice(player_, posId);  // The box shows the slots' items marked.
    hooks_.pickItems([this] { takeChosenItems(); });
}

void StrengthenZone::takeChosenItems() {
    slots_ = chosenItems(player_);
    refresh();
}

void StrengthenZone::leave() {
    effect_->stop();
    dialog_.close();
    slots_.clear();
    clearItemChoice(player_);
    refresh();
}

void StrengthenZone::refresh() {
    plan_ = planStrengthening(player_, catalogue_, gameSet_, card_, slots_);
    const auto card = findCards(player_, card_);
    const auto whole = [](double value) { return std::to_string(static_cast<long long>(std::ceil(value))); };
    experienceNow_->setText(card ? whole(player_.myCards[*card].expValue) : "");
    experienceNext_->setText(card ? whole(player_.myCards[*card].nextLvExp) : "");
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (Picture* shown = boxItems_[i].get()) shown->removeSelf();
        boxItems_[i] = {};
        const auto position = i < slots_.size() ? findStuff(player_, slots_[i]) : std::nullopt;
        if (!position) continue;
        auto item = boxes_[i]->add(stage_.assets().picture(itemPicture(player_.myStuff[*position])));
        item->setScale(slotItemScale);
        boxItems_[i] = item;
    }
    const bool planned = plan_.verdict == StrengthenPlan::Verdict::ready ||
                         plan_.verdict == StrengthenPlan::Verdict::notEnoughMat1 ||
                         plan_.verdict == StrengthenPlan::Verdict::upTimesFull;
    // Two different calls; the check takes calls through a handle for one and the same.
    if (planned) {  // NOLINT(bugprone-branch-clone)
        preview_->show(plan_.before, plan_.after);
    } else {
        preview_->clear();
    }
    cost_->setText(planned ? fill(collectionWords::cost.in(language_), {std::to_string(plan_.cost)})
                           : fill(collectionWords::slotsChosen.in(language_), {std::to_string(slots_.size())}));
    cost_->tint = plan_.verdict == StrengthenPlan::Verdict::notEnoughMat1 ? Color::rgb(0xff5050) : Color{};
}

bool StrengthenZone::onButton(const TouchEvent& event) {
    if (event.phase != TouchPhase::ended || dialog_ || effectPlaying()) return true;
    if (event.target->id == "begin") begin();
    return true;
}

void StrengthenZone::begin() {
    using Verdict = StrengthenPlan::Verdict;
    if (plan_.verdict == Verdict::notEnoughMat1) return tell(std::string(collectionWords::tooFewMat1.in(language_)));
    if (plan_.verdict == Verdict::upTimesFull) {
        return tell(std::string(collectionWords::upTimesFull.in(language_)), "appDownload/cardInformation/limit.png");
    }
    if (plan_.verdict != Verdict::ready) return;  // Nothing in the slots: the button does nothing.
    const auto position = findCards(player_, card_);
    const std::string question =
        fill(collectionWords::strengthenAsk(plan_.items.size()).in(language_),
             {std::to_string(plan_.items.size()), textsOf(catalogue_, player_.myCards[*position], language_).name,
              std::to_string(plan_.cost)});
    dialog_.ask(
        *dialogs_, question,
        [this, plan = plan_] {
            if (!strengthen(player_, catalogue_, gameSet_, plan)) return;
            slots_.clear();
            if (hooks_.savePlayer) hooks_.savePlayer();
            if (hooks_.changed) hooks_.changed();
            refresh();
            playEffect(plan);
        },
        questionAt, "appDownload/cardInformation/confirmbg.png");
    if (teach_ && dialog_.get()) (*teach_)["strsure"] = dialog_.get()->sureButton();
}

void StrengthenZone::playEffect(const StrengthenPlan& done) {
    result_->show(done.before, done.after);
    const auto position = findCards(player_, card_);
    effect_->play(position ? player_.myCards[*position].id : std::string("c0"));
}

void StrengthenZone::tell(std::string text, std::string panel) {
    dialog_.tell(*dialogs_, std::move(text), std::move(panel));
}

}  // namespace fivefold
