/*
 * Runs the guided first steps over the menu. A full-screen catcher takes the player's touches; one
 * that passes `teachTouchCheck` makes `play` press the step's real button, advance `teachNum` in
 * the player record and show the next step through `teachSet`. The layer is made first, filled
 * when the menu is created and brought up when the menu is ready. A frame listener keeps the layer
 * and finger in line with the error overlay and the hint, so a visibility set elsewhere may last
 * only until the next frame.
 */
#include "gameScene/shared/tutorial/tutorial.h"

#include <array>

#include "engine/stage/stage.h"
#include "gameFunction/datahandle/shellRecords.h"
#include "gameScene/fight/sheetShelf.h"

namespace fivefold {
namespace {

constexpr Point contentSize{576, 1024};
constexpr Point guideTextAt{23, 844};
constexpr Point arrowAt{0.88 * 576, 0.94 * 1024};
constexpr Point fingerStart{288, 512};
// The guide text wraps at 530 and keeps above the screen's bottom edge: a text too long for it takes a smaller size
// rather than run off the screen.
constexpr double guideWidth = 530;
// 1024 - 844 - 8 leaves 172 for the text's height.
constexpr double guideRoom = 1024 - 844 - 8;
constexpr std::array<double, 3> guideSizes{30, 26, 22};

TextStyle guideStyle(double size) {
    return {.size = size, .color = Color::rgb(0xffffff), .bold = true, .width = guideWidth};
}

// Hiding goes through alpha, which `teachTouchCheck` and `play` read back to tell whether the
// finger shows. An empty handle is skipped, so callers need not check that a part was built.
void setShown(const Handle<DisplayObject>& object, bool shown) {
    if (object) object->alpha = shown ? 1 : 0;
}

}  // namespace

Tutorial::Tutorial(TutorialServices services) : services_(std::move(services)) {
    services_.game.stage.enterFrame.connect(scope_, [this](Millis) { everyFrame(); });
}

Tutorial::~Tutorial() {
    if (layer_) layer_->removeSelf();
}

// Null while no record is loaded. `play` and `endTutorial` use it unchecked, because
// `teachBlockEvent` has tested it before calling them.
Player* Tutorial::player() const {
    return services_.game.player ? &*services_.game.player : nullptr;
}

void Tutorial::frontPageCreated() {
    restart_ = true;
    showInfo_ = false;
    // A closing text left pending goes with the menu it was shown over.
    if (const Player* record = player(); record && !record->teaching && layer_) {
        layer_->removeSelf();
        layer_ = {};
    }
}

void Tutorial::makeLayer() {
    const Player* record = player();
    if (record && !record->teaching) return;
    if (layer_) layer_->removeSelf();
    // Drops a finger delay still running for the old layer, which would otherwise show the new
    // layer's finger too early.
    layerScope_.cancel();
    layer_ = services_.game.stage.front().add(std::make_shared<Group>());
    // Emptied handles make `setTeachGroup` build the text group and finger again inside the new
    // layer.
    catcher_ = {};
    textGroup_ = {};
    text_ = {};
    finger_ = {};
    fingerAlpha_ = true;
}

void Tutorial::menuCreated() {
    const Player* record = player();
    if (record && record->teaching) setTeachGroup();
}

void Tutorial::setTeachGroup() {
    if (!layer_) return;
    // Stays hidden until `menuReady` or the frame listener brings it up, so that nothing shows
    // over a half-built menu.
    layer_->alpha = 0;
    if (catcher_) catcher_->removeSelf();
    auto catcher = services_.game.stage.assets().picture("teachbg.png");
    catcher->anchor = {0, 0};
    catcher->width = contentSize.x;  // The whole screen, whatever the picture.
    catcher->height = contentSize.y;
    catcher->alpha = 0;
    catcher->onTouch = [this](const TouchEvent& event) { return teachBlockEvent(event); };
    catcher_ = layer_->add(catcher);
    if (!textGroup_) buildTextGroup();
    if (!finger_) buildFinger();
    // Cleared once used, so that a later menu without a new front page keeps the player's
    // progress.
    if (restart_) {
        if (services_.restartRecord) services_.restartRecord();
        restart_ = false;
    }
}

void Tutorial::buildTextGroup() {
    Assets& assets = services_.game.stage.assets();
    textGroup_ = layer_->add(std::make_shared<Group>());
    auto frame = assets.picture(downloaded("teaching/tframe.png"));
    frame->anchor = {0, 1};
    frame->setPosition({0, contentSize.y});
    textGroup_->add(frame);
    const auto first = services_.game.catalogue.getTeach("t1", services_.game.language());
    auto text = assets.text("", guideStyle(guideSizes.front()));
    text->anchor = {0, 0};
    text->setPosition(guideTextAt);
    text_ = textGroup_->add(text);
    // Only after `text_` is set, since `setGuideText` does nothing without it.
    setGuideText(first ? first->dialogue : "");
    SheetShelf shelf(services_.files);
    auto sheet = shelf.sheet(assets, "story/story");
    auto arrow = assets.sprite(sheet, {{"play", framesNamed(sheet->frames, {"a1", "a2", "a3", "a4", "a5"}), 800ms}});
    arrow->setPosition(arrowAt);
    arrow->play();
    textGroup_->add(arrow);
}

void Tutorial::buildFinger() {
    Assets& assets = services_.game.stage.assets();
    SheetShelf shelf(services_.files);
    auto sheet = shelf.sheet(assets, "teaching/finger");
    auto finger = assets.sprite(sheet, {{"play", framesNamed(sheet->frames, {"1", "2", "3"}), 400ms}});
    finger->anchor = {0.5, 0.17};
    finger->setPosition(fingerStart);
    finger->alpha = 0;
    finger->play();
    finger_ = layer_->add(finger);
    fingerAlpha_ = false;
}

void Tutorial::menuReady() {
    const Player* record = player();
    if (!layer_ || !record || !record->teaching) return;
    // Whatever the battle's outcome, the steps go on from here.
    setShown(catcher_, true);
    if (record->teachNum == 1) return;  // The frame listener brings the layer up with the first text.
    layer_->alpha = 1;
    teachSet();
}

// Draws the step the record stands at without advancing it, so it may be called repeatedly. Empty
// means nothing was drawn; otherwise the result says whether the script marks the step as a
// battle, which `play` needs.
std::optional<ShownStep> Tutorial::teachSet() {
    Player* record = player();
    if (!layer_ || !record || services_.game.page != page::inMenu) return std::nullopt;
    const int step = record->teachNum;
    showText(step);
    if (const auto target = teachRun(step)) {
        pointAt(step, *target);
    } else {
        setShown(finger_, false);
        fingerAlpha_ = false;
    }
    const auto found = services_.game.catalogue.getTeach("t" + std::to_string(step), services_.game.language());
    return ShownStep{.battle = found && found->battle};
}

void Tutorial::showText(int step) {
    const auto found = services_.game.catalogue.getTeach("t" + std::to_string(step), services_.game.language());
    const bool shown = found && !found->dialogue.empty();
    // A step without words hides the frame and leaves the old text in it.
    if (shown) setGuideText(found->dialogue);
    setShown(textGroup_, shown);
}

void Tutorial::setGuideText(std::string_view words) {
    if (!text_) return;
    text_->setText(words);
    // Tries the largest size first: a text 190 high at size 30 is over the 172 allowed, so 26 is
    // measured next. If none fits, the smallest stays set.
    for (const double size : guideSizes) {
        text_->setStyle(guideStyle(size));
        if (text_->size().height <= guideRoom) return;
    }
}

void Tutorial::pointAt(int step, const TeachTarget& target) {
    // A late step passes here twice. The first call arms the delay and hides the finger; the call
    // made by the player's accepted touch finds `lateArmed_` set, shows the finger at once and
    // disarms, so the next late step waits again.
    if (lateFinger(step) && !lateArmed_) {
        lateArmed_ = true;
        setShown(finger_, false);
        fingerAlpha_ = false;
        services_.game.stage.scheduler().after(layerScope_, Millis(lateFingerMs), [this] {
            setShown(finger_, true);
            fingerAlpha_ = true;
        });
    } else {
        setShown(finger_, true);
        fingerAlpha_ = true;
        lateArmed_ = false;
    }
    // Placed even while hidden, so that the delayed finger appears at its target.
    if (finger_) finger_->setPosition({target.point.x, target.point.y});
}

bool Tutorial::teachTouchCheck(Point point) const {
    const Player* record = player();
    if (services_.game.network.errorShown() || !record) return false;
    // A step without a target has nothing to point at, so a touch anywhere plays it. With a
    // target, the finger must be fully shown and the touch must fall in its box.
    if (!teachRun(record->teachNum)) return true;
    if (!finger_ || finger_->alpha != 1) return false;
    return inFingerBox({finger_->x, finger_->y}, {point.x, point.y});
}

bool Tutorial::teachBlockEvent(const TouchEvent& event) {
    Player* record = player();
    // The catcher holds the whole touch, so that the end of one that ends a step, or the tutorial, reaches nothing
    // that the step uncovers.
    if (event.phase == TouchPhase::began) event.takeFocus();
    if (event.phase != TouchPhase::began || !record || !record->teaching) return true;
    // Tested before the page and the finger: at the end step a touch anywhere on the catcher
    // closes the tutorial.
    if (record->teachNum >= teachEndStep) {
        endTutorial();
        return true;
    }
    // Before the end a touch outside the menu, on the loading cover for one, is only swallowed.
    if (services_.game.page != page::inMenu || !teachTouchCheck(event.start)) return true;
    // Called before the step advances, so the battle flag belongs to the step being played.
    const auto shown = teachSet();
    play(record->teachNum, shown && shown->battle);
    return true;
}

// Presses the step's button, then advances the record and shows what follows. The press comes
// before the increment, so the button's own handler still sees the step it belongs to.
void Tutorial::play(int step, bool battle) {
    Player& record = *player();
    const auto target = teachRun(step);
    if (battle && step != 5) return;  // Only the launching step carries the battle.
    if (battle) {
        // Set before the press, so that the launch finds its stage. Step 5 must have both a stage
        // and a target in the script, as both are read without a test.
        record.playingStage = std::string(*teachPlayStageSet(step));
        press(*target);
    } else if (target && (finger_->alpha == 1 || lateFinger(step))) {
        press(*target);
        // The press may have put something new in the front layer, which would cover the guide.
        if (layer_) layer_->toFront();
    }
    ++record.teachNum;
    // Hides the catcher as well; `saveAnswered` brings it back once the save has answered in the
    // menu.
    if (step == teachEndStep - 1) hideLayer();  // The player's own touches make the draw.
    // Does nothing when the press has already led out of the menu.
    teachSet();
}

void Tutorial::press(const TeachTarget& target) {
    if (target.press == TeachPress::menuPage) {
        if (services_.choosePage) services_.choosePage(target.menuPage);
        return;
    }
    const auto found = services_.teach.find(target.role);
    if (found == services_.teach.end() || !found->second) return;  // Not registered: nothing to press.
    // A copy, so that the second touch still has its button if the first one changes the
    // registered entry.
    const Handle<DisplayObject> button = found->second;
    if (target.press == TeachPress::began || target.press == TeachPress::beganEnded)
        sendSyntheticTouch(button, TouchPhase::began);
    if (target.press != TeachPress::began) sendSyntheticTouch(button, TouchPhase::ended);
}

// The flag falls before the save, so the saved record says that the tutorial is over. The layer is
// hidden rather than removed, because `showClosingText` still needs it.
void Tutorial::endTutorial() {
    hideLayer();
    player()->teaching = false;
    showInfo_ = true;
    if (services_.save) services_.save();
}

void Tutorial::leaveMenu() {
    // A battle cancels a pending restart, so that the menu built afterwards does not reset the
    // record.
    restart_ = false;
    hideLayer();
    // The battle's creation hides the finger too: the layer comes back over the loading screen after the battle,
    // and the finger only when the menu is ready and shows the next step.
    setShown(finger_, false);
}

void Tutorial::backFromBattle() {
    restart_ = false;
    Player* record = player();
    if (!record || !record->teaching || !record->teachBattleWin) return;
    // Cleared and written at once, so that one win brings the layer back only once.
    record->teachBattleWin = false;
    if (services_.writeRecord) services_.writeRecord();
    showLayer(true);
}

void Tutorial::saveAnswered(bool shown) {
    const Player* record = player();
    if (!record || !record->teaching) return;
    if (!shown)
        hideLayer();
    else if (services_.game.page == page::inMenu)
        showLayer(true);
}

// With `teaching` already false the frame listener no longer touches the layer, so the alpha set
// here stays.
void Tutorial::showClosingText() {
    if (!showInfo_ || !layer_) return;
    const auto found =
        services_.game.catalogue.getTeach("t" + std::to_string(teachClosingStep), services_.game.language());
    if (found) setGuideText(found->dialogue);
    setShown(textGroup_, true);
    setShown(finger_, false);
    layer_->alpha = 1;
    layer_->toFront();
}

void Tutorial::closeClosingText() {
    if (!showInfo_) return;
    showInfo_ = false;
    if (layer_) layer_->removeSelf();
    layer_ = {};
}

void Tutorial::showLayer(bool catcher) {
    setShown(layer_, true);
    if (catcher) setShown(catcher_, true);
}

// In the menu of a running tutorial the frame listener may show the layer again on the next frame;
// the catcher keeps the state set here.
void Tutorial::hideLayer() {
    setShown(layer_, false);
    setShown(catcher_, false);
}

void Tutorial::everyFrame() {
    const Player* record = player();
    if (!layer_ || !record || !record->teaching) return;
    GameContext& game = services_.game;
    if (game.network.errorShown()) {
        setShown(layer_, false);
        // `fingerAlpha_` is left alone, so the finger returns by itself when the error closes.
        setShown(finger_, false);
        return;
    }
    if (game.page != page::inMenu) return;
    const bool hint = game.hint.group().alpha > 0;
    setShown(layer_, !hint);
    // Overwrites the finger's alpha each frame in the menu, so code that shows or hides it there
    // must set `fingerAlpha_` too.
    setShown(finger_, !hint && fingerAlpha_);
}

}  // namespace fivefold
