/*
 * Shows the story line by line over the battle screen. Touches and the skip button go to the story
 * flow, whose answer act() turns into the next step: show a line, complete it, start the battle or
 * leave. Showing a line sets its background, effect, portrait and speaker, then types the dialogue
 * piece by piece through the owner's timer. A generation counter ties each pending typing step to
 * its line, so steps of a line already replaced, completed or hidden do nothing. build() has to
 * come before any line can appear.
 */
#include "gameScene/fight/storyView.h"

#include <algorithm>
#include <cctype>

#include "engine/widget/pushButton.h"
#include "gameScene/fight/battleTexts.h"
#include "gameScene/fight/placedPicture.h"

namespace fivefold {

namespace {

constexpr Millis firstPiece{20};
constexpr Millis nextPiece{40};
// playEffect puts the sprite back to the same height with its own literal, so the two have to
// change together.
constexpr double effectY = 1024 * 0.28;

Handle<Picture> put(Stage& stage, Group& group, std::string_view file, Point at, Point anchor = {0, 0}) {
    return placePicture(stage.assets(), group, file, at, anchor);
}

std::string lowered(std::string text) {
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char above 127 can become.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void StoryView::build(Group& layer, bool teaching) {
    group_ = layer.add(std::make_shared<Group>());
    // The catcher must remain the group's first child, since setBackground inserts at index 1 to
    // land just above it.
    auto catcher = put(stage_, *group_, "fightScene/bgblack.png", {0, 0});
    catcher->onTouch = [this](const TouchEvent& event) { return onTouch(event); };
    const StoryLine* first = flow_.lineShown();
    background_ = put(stage_, *group_, "black.png", {0, 0});
    if (first) setBackground(*first);
    white_ = put(stage_, *group_, "story/whiteBg.png", {0, 0});
    white_->alpha = 0;
    if (first) setPortrait(first->pic);
    auto effectSheet = shelf_.sheet(stage_.assets(), "sprite/storyeffect");
    auto effect = stage_.assets().sprite(
        effectSheet, {{"knife", framesNamed(effectSheet->frames, {"knife"}), Millis(1000), 1},
                      {"magic", framesNamed(effectSheet->frames, {"m1", "m2", "m3", "m4", "m5"}), Millis(1000), 1}});
    effect->setPosition({288, effectY});
    effect->alpha = 0;
    effect->pause();
    effect_ = group_->add(effect);
    const Handle<Sprite> hideAfter = effect_;
    // The sprite is hidden again when its sequence ends; otherwise the last frame would stay over
    // the scene.
    effect->ended.connect(scope_, [hideAfter] { hideAfter->alpha = 0; });

    talk_ = group_->add(std::make_shared<Group>());
    put(stage_, *talk_, "story/frame.png", {0, 1024}, {0, 1});
    auto arrowSheet = shelf_.sheet(stage_.assets(), "story/story");
    auto arrow = stage_.assets().sprite(
        arrowSheet, {{"play", framesNamed(arrowSheet->frames, {"a1", "a2", "a3", "a4", "a5"}), Millis(800), 0}});
    arrow->setPosition({506.88, 962.56});
    arrow->alpha = 0;
    // The arrow runs from the start and is only shown and hidden by alpha, once a line is fully
    // there.
    arrow->play();
    // The arrow lies above the catcher, so it gets the same handler and a tap on it counts like
    // one beside it.
    arrow->onTouch = [this](const TouchEvent& event) { return onTouch(event); };
    arrow_ = talk_->add(arrow);
    const TextStyle bold{.size = 30, .color = Color::rgb(0xffffff), .bold = true, .outline = 2};
    auto speaker = stage_.assets().text(first ? first->character : "", bold);
    speaker->anchor = {0, 0};
    speaker->setPosition({23, 1024 - 450});
    speaker_ = talk_->add(speaker);
    auto skip = talk_->add(makeButton(stage_.assets(), downloaded("story/skip.png"), downloaded("story/skipp.png"),
                                      "skip", [this](const TouchEvent& event) {
                                          // The flow is told whether the fight is over, because
                                          // skipping can lead into the battle or out of the view.
                                          if (event.phase == TouchPhase::ended)
                                              act(flow_.skip(actions_.fightFinished()));
                                          return true;
                                      }));
    skip->setPosition({70, 40});
    auto leave = talk_->add(makeButton(stage_.assets(), downloaded("story/menu.png"), downloaded("story/menu.png"), "0",
                                       [this](const TouchEvent& event) {
                                           if (event.phase == TouchPhase::began) sounds_.play("buttonAudio");
                                           if (event.phase == TouchPhase::ended) actions_.leave();
                                           return true;
                                       }));
    leave->setPosition({506, 40});
    if (teaching) leave->alpha = 0;
    auto text = stage_.assets().text("", {.size = 30, .color = Color::rgb(0xffffff), .bold = true, .width = 530});
    text->anchor = {0, 0};
    text->setPosition({23, 1024 - 400});
    text_ = talk_->add(text);
    blood1_ = put(stage_, *group_, "story/b1.png", {0, 0});
    blood2_ = put(stage_, *group_, "story/b2.png", {0, 0});
    blood1_->alpha = blood2_->alpha = 0;
}

void StoryView::begin() {
    if (group_) group_->toFront();
    act(flow_.begin());
}

void StoryView::afterWin() {
    act(flow_.afterWin());
}

void StoryView::hide() {
    // Makes any typing step still waiting stale before the view disappears.
    ++generation_;
    if (group_) group_->alpha = 0;
}

bool StoryView::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) flow_.touchBegan();
    // The press is only noted; the release decides what happens next.
    if (event.phase == TouchPhase::ended) act(flow_.touchEnded(actions_.fightFinished()));
    return true;
}

void StoryView::act(StoryFlow::Next next) {
    // Each case calls its own action; the check takes calls through std::function for one and the same.
    switch (next) {  // NOLINT(bugprone-branch-clone)
        case StoryFlow::Next::showLine: showLine(); break;
        case StoryFlow::Next::completeLine: complete(); break;
        case StoryFlow::Next::startBattle: actions_.startBattle(); break;
        case StoryFlow::Next::leave: actions_.leave(); break;
    }
}

void StoryView::showLine() {
    const StoryLine* line = flow_.lineShown();
    if (!line || !group_) return;
    group_->alpha = 1;
    if (!line->music.empty()) sounds_.playMusic(line->music);
    // The background comes before the effect, because playEffect tints whichever picture
    // background_ holds at that moment.
    setBackground(*line);
    playEffect(line->effect);
    setPortrait(line->pic);
    speaker_->setText(line->character);
    text_->setText("");
    arrow_->alpha = 0;
    pieces_ = splitDialogue(line->dialogue);
    const unsigned generation = ++generation_;
    step(firstPiece, [this, generation] { type(generation, 0); });
}

// Adds one piece and books the next. Three pieces appear about 20, 60 and 100 ms after the line is
// shown; the last one reports the line as typed to the flow and brings the arrow instead of
// booking another step.
void StoryView::type(unsigned generation, std::size_t piece) {
    if (generation != generation_ || flow_.complete() || !shown() || piece >= pieces_.size()) return;
    text_->setText(text_->text() + pieces_[piece]);
    if (piece + 1 == pieces_.size()) {
        flow_.typed();
        arrow_->alpha = 1;
        return;
    }
    step(nextPiece, [this, generation, piece] { type(generation, piece + 1); });
}

void StoryView::step(Millis delay, Action action) {
    // Without a timer from the owner nothing is typed, and the text appears only through
    // complete().
    if (actions_.after) actions_.after(delay, std::move(action));
}

void StoryView::complete() {
    // Stops the typing first, or a waiting piece could be appended to the full text set below.
    ++generation_;
    if (const StoryLine* line = flow_.lineShown()) text_->setText(line->dialogue);
    arrow_->alpha = 1;
}

// A line with neither a background nor effect e4 keeps the picture of the line before. One that
// names a background also clears the white that effect e5 leaves standing.
void StoryView::setBackground(const StoryLine& line) {
    std::string file;
    if (!line.background.empty()) {
        white_->alpha = 0;
        file = "background/" + line.background + ".png";
    } else if (line.effect == "e4") {
        file = "black.png";
    }
    if (!file.empty()) {
        background_->removeSelf();
        auto picture = stage_.assets().picture(pictureFile(file));
        picture->anchor = {0, 0};
        group_->insertAt(1, picture);  // At the back of the view, over the story catcher only.
        background_ = picture;
    }
}

void StoryView::setPortrait(const std::string& pic) {
    portrait_->removeSelf();
    portrait_ = nullptr;
    if (pic.empty()) return;
    // Names are lowered to match the files: "Hero" loads story/people/hero.png.
    auto picture = stage_.assets().picture(downloaded("story/people/" + lowered(pic) + ".png"));
    picture->anchor = {0, 1};
    picture->setPosition({0, 1024 * 0.6});
    portrait_ = group_->add(picture);
    // The new portrait is added on top, so the effect, the talk group and the blood are lifted
    // over it again, in this order. The white picture is not, so the portrait stands in front of
    // it.
    effect_->toFront();
    talk_->toFront();
    blood1_->toFront();
    blood2_->toFront();
}

}  // namespace fivefold
