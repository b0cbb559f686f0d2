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

// The tutorial points at the first item box (59, 872), the begin button (399, 969) and the preview's OK (342, 760).
constexpr double experienceY = 606;    // Under the card's stars, over the zone tabs.
constexpr Point zoneCentre{247, 862};  // From the zone tabs' lower edge down to the page's.
constexpr double titleY = 742;
constexpr double firstBoxX = 59;
constexpr double boxPitch = 75;
constexpr double boxScale = 0.8;
constexpr double slotItemScale = 0.7;  // An item's 96-unit picture inside its slot.
constexpr double boxesY = 872;
constexpr double beginY = 969;
constexpr double costScale = 1.3;
const TextStyle experienceStyle{.size = 16, .color = Color::rgb(0xffe08a), .bold = true, .outline = 1};
// The preview panel: its rows of figures 52 apart from 372, the "before" column's right edge at 254 and the
// "after" one's at 408; its buttons under the last row.
constexpr Point previewAt{247, 545};
constexpr FigureRowsLayout previewRows{.labelLeft = 56, .firstRow = 372, .rowPitch = 52, .labelSize = 20};
constexpr double previewButtonsY = 760;
constexpr double previewButtonsApart = 95;  // From the panel's middle.
// The tutorial points at the result's OK (261, 821): the result panel sits low, over the item boxes, with the
// card's figures in the result panel itself.
constexpr double resultX = 288;  // The result panel's centre.
constexpr double resultY = 680;
constexpr double resultOkBelow = 140;
// Under the heading and clear of the OK, whose top lies at 790; the columns stand further right than the
// preview's so that the longest English label clears the "before" numbers.
constexpr FigureRowsLayout resultRows{
    .labelLeft = 110, .beforeRight = 310, .afterRight = 450, .firstRow = 608, .rowPitch = 26};

}  // namespace

StrengthenZone::StrengthenZone(Stage& stage, Group& zone, Player& player, const Catalogue& catalogue,
                               const GameSet& gameSet, Language language, Hooks hooks, TeachButtons* teach,
                               const BitmapText* fonts)
    : stage_(stage),
      player_(player),
      catalogue_(catalogue),
      gameSet_(gameSet),
      language_(language),
      hooks_(std::move(hooks)),
      dialog_(stage, language) {
    group_ = zone.add(make<Group>());
    buildZone(fonts);
    if (teach) {
        (*teach)["strbox"] = boxes_[0];
        (*teach)["strstart"] = begin_;
    }
}

void StrengthenZone::buildPanels(Group& panels, EffectSources effect, TeachButtons* teach, const BitmapText* fonts) {
    dialogs_ = panels.add(make<Group>());
    buildPreview(fonts);
    effect_.emplace(stage_, *dialogs_, std::move(effect));
    buildResult(fonts);
    if (teach) {
        (*teach)["strsure"] = previewSure_;
        (*teach)["resultsure"] = resultOk_;
    }
}

void StrengthenZone::buildZone(const BitmapText* fonts) {
    Assets& assets = stage_.assets();
    group_->add(assets.picture("appDownload/cardInformation/strbg.png"))->setPosition(zoneCentre);
    group_->add(assets.picture("appDownload/cardInformation/strtitle.png"))->setPosition({zoneCentre.x, titleY});
    group_->add(assets.picture("appDownload/cardInformation/expwordbg.png"))->setPosition({zoneCentre.x, experienceY});
    const auto experienceRow = [&](const Words& label, double left, double right) {
        auto text = group_->add(assets.text(std::string(label.in(language_)), experienceStyle));
        text->anchor = {0, 0.5};
        text->setPosition({left, experienceY});
        auto number = group_->add(collectionNumber(assets, fonts, "menufont", {1, 0.5}, 0.8));
        number->setPosition({right, experienceY});
        return number;
    };
    experienceNow_ = experienceRow(collectionWords::experienceNow, 30, 236);
    experienceNext_ = experienceRow(collectionWords::experienceNext, 252, 470);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        auto box = group_->add(make<Group>());
        box->setPosition({firstBoxX + boxPitch * static_cast<double>(i), boxesY});
        box->add(assets.picture("appDownload/cardInformation/strbox.png"))->setScale(boxScale);
        box->onTouch = [this](const TouchEvent& event) {
            // A touch on any box opens the pick. The box keeps the rest of the touch, so that the finger's release
            // does not fall on the item list that now lies under it.
            if (event.phase == TouchPhase::began) {
                event.takeFocus();
                pickItems();
            }
            if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) event.releaseFocus();
            return true;
        };
        boxes_[i] = box;
    }
    group_->add(assets.picture("appDownload/cardInformation/strcost.png"))->setPosition({64, beginY});
    group_->add(assets.picture("appDownload/cardInformation/costpic.png"))->setPosition({126, beginY});
    cost_ = group_->add(collectionNumber(assets, fonts, "spfont", {0, 0.5}, costScale));
    cost_->setPosition({148, beginY});
    costRed_ = group_->add(collectionNumber(assets, fonts, "spfont2", {0, 0.5}, costScale));
    costRed_->setPosition({148, beginY});
    begin_ = group_->add(makeButton(assets, "appDownload/cardInformation/begin.png",
                                    "appDownload/cardInformation/beginp.png", "begin",
                                    [this](const TouchEvent& event) { return onButton(event); }));
    begin_->setPosition({399, beginY});
    // Over the begin button while the cost is more than the player has; it lets the touch through to the button,
    // which then does nothing.
    beginCover_ = group_->add(assets.picture("appDownload/cardInformation/unbegin.png"));
    beginCover_->setPosition({399, beginY});
}

void StrengthenZone::buildPreview(const BitmapText* fonts) {
    Assets& assets = stage_.assets();
    previewPanel_ = dialogs_->add(make<Group>());
    previewPanel_->visible = false;
    auto backdrop = previewPanel_->add(assets.picture("appDownload/cardInformation/black.png"));
    backdrop->setPosition({288, 512});
    backdrop->onTouch = [](const TouchEvent&) { return true; };  // Begin cannot be pressed twice.
    previewPanel_->add(assets.picture("appDownload/cardInformation/confirmbg.png"))->setPosition(previewAt);
    preview_.emplace(assets, *previewPanel_, fonts, language_, previewRows);
    flicker(stage_, scope_, preview_->afterGroup());  // The "after" figures blink, here and on the result panel.
    const auto handler = [this](const TouchEvent& event) { return onButton(event); };
    previewSure_ = previewPanel_->add(makeButton(assets, "button/sure.png", "button/surep.png", "sure", handler));
    previewSure_->setPosition({previewAt.x + previewButtonsApart, previewButtonsY});
    previewCancel_ =
        previewPanel_->add(makeButton(assets, "button/cancel.png", "button/cancelp.png", "cancel", handler));
    previewCancel_->setPosition({previewAt.x - previewButtonsApart, previewButtonsY});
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
            if (hooks_.buttonSound) hooks_.buttonSound();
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
    using Verdict = StrengthenPlan::Verdict;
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
    const bool planned = plan_.verdict == Verdict::ready || plan_.verdict == Verdict::notEnoughMat1 ||
                         plan_.verdict == Verdict::upTimesFull;
    // Two different calls; the check takes calls through a handle for one and the same.
    if (planned) {  // NOLINT(bugprone-branch-clone)
        preview_->show(plan_.before, plan_.after);
    } else {
        preview_->clear();
    }
    // The cost of what the boxes hold, 0 while they are empty; red, with the begin button covered, when the player
    // has less gold.
    const std::string cost = std::to_string(planned ? plan_.cost : 0);
    const bool tooDear = plan_.verdict == Verdict::notEnoughMat1;
    cost_->setText(cost);
    costRed_->setText(cost);
    cost_->visible = !tooDear;
    costRed_->visible = tooDear;
    beginCover_->visible = tooDear;
    previewPanel_->visible = false;
}

bool StrengthenZone::onButton(const TouchEvent& event) {
    if (event.phase != TouchPhase::ended || dialog_ || effectPlaying()) return true;
    if (hooks_.buttonSound) hooks_.buttonSound();
    const std::string& id = event.target->id;
    if (id == "begin" && !previewOpen()) begin();
    if (id == "sure" && previewOpen()) confirm();
    if (id == "cancel" && previewOpen()) leave();  // The boxes empty and the items are unchosen.
    return true;
}

void StrengthenZone::begin() {
    using Verdict = StrengthenPlan::Verdict;
    // Only a cost above 0 that the player can pay opens the preview; the up-times limit is told by its OK.
    if (plan_.verdict != Verdict::ready && plan_.verdict != Verdict::upTimesFull) return;
    previewPanel_->visible = true;
    previewPanel_->toFront();
}

void StrengthenZone::confirm() {
    const StrengthenPlan plan = plan_;
    if (plan.verdict == StrengthenPlan::Verdict::upTimesFull) {
        leave();  // Nothing is paid or used, and the boxes empty.
        // Its own dim and picture in the middle, beside the side buttons as the preview is, and the preview's OK.
        ConfirmDialog::Options limit =
            withPlainButtons(noticeOptions(std::string(collectionWords::upTimesFull.in(language_)), language_));
        limit.at = {previewAt.x, Stage::contentSize.height / 2};
        limit.panel = "appDownload/cardInformation/limit.png";
        limit.backdrop = "appDownload/cardInformation/black.png";
        limit.backdropAlpha = 1;  // The picture is its own dim.
        dialog_.tell(*dialogs_, std::move(limit));
        return;
    }
    const bool done = strengthen(player_, catalogue_, gameSet_, plan);
    slots_.clear();
    if (done) {
        if (hooks_.savePlayer) hooks_.savePlayer();
        if (hooks_.changed) hooks_.changed();
    }
    refresh();
    if (done) playEffect(plan);
}

void StrengthenZone::playEffect(const StrengthenPlan& done) {
    result_->show(done.before, done.after);
    const auto position = findCards(player_, card_);
    effect_->play(position ? player_.myCards[*position].id : std::string("c0"));
}

}  // namespace fivefold
