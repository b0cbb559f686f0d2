/*
 * Builds the overlays of the battle screen once, hidden, and from then on shows or hides them
 * through their groups' alpha. The pause menu and its leave question are two separate dimmed
 * groups, and asking swaps one for the other. The help page is a single group that any finished
 * tap closes. Decisions go out through the callbacks given at construction. The button and touch
 * handlers hold the object's own address, so it must stay in place as long as its groups can be
 * touched. Each build has to run before the matching show, which uses the groups unchecked.
 */
#include "gameScene/fight/pauseMenu.h"

#include <array>

#include <fmt/core.h>

#include "engine/widget/blocker.h"
#include "engine/widget/pushButton.h"
#include "gameScene/fight/battleTexts.h"
#include "gameScene/fight/sheetShelf.h"

namespace fivefold {

namespace {

// The dim picture goes in first, so that the panel and buttons a caller adds afterwards lie over
// it. The group starts at alpha 0 and waits for show or ask.
Handle<Group> dimmedGroup(Stage& stage, Group& layer) {
    Handle<Group> group = layer.add(std::make_shared<Group>());
    auto dim = stage.assets().picture("black.png");
    dim->anchor = {0, 0};
    dim->alpha = 0.7;
    dim->onTouch = blockTouch;
    group->add(dim);
    group->alpha = 0;
    return group;
}

constexpr double helpHeight = 400;

// Where the help's numbered points lie on the battle screen around its panel: 1 the enemy's HP and BC bars, 2 the BC
// trend that drives the three raises, 3 the status row, 4 the enemy's property, 5 a card's column, 6 the SP value.
constexpr std::array<Point, 6> helpMarks{
    Point{250, 50}, Point{420, 140}, Point{200, 140}, Point{462, 140}, Point{76, 846}, Point{440, 1005},
};

}  // namespace

void PauseMenu::build(Group& layer, bool teaching, double plateY) {
    const Point panelPlace{288, plateY};
    menu_ = dimmedGroup(stage_, layer);
    auto panel = menu_->add(stage_.assets().picture(downloaded("fightScene/pausemenu/pausebg.png")));
    panel->setPosition(panelPlace);
    auto resume = menu_->add(makeButton(stage_.assets(), downloaded("fightScene/pausemenu/continue.png"),
                                        downloaded("fightScene/pausemenu/continuep.png"), "continue",
                                        [this](const TouchEvent& event) {
                                            if (event.phase == TouchPhase::began) {
                                                // Resuming acts on the press itself, while the
                                                // answers to the leave question wait for the
                                                // release.
                                                sounds_.play("buttonAudio");
                                                actions_.resume();
                                            }
                                            return true;
                                        }));
    resume->setPosition({panelPlace.x, panelPlace.y - 20});
    auto leave =
        menu_->add(makeButton(stage_.assets(), downloaded("fightScene/pausemenu/leave.png"),
                              downloaded("fightScene/pausemenu/leavep.png"), "leave", [this](const TouchEvent& event) {
                                  if (event.phase == TouchPhase::began) ask(true);
                                  return true;
                              }));
    leave->setPosition({panelPlace.x, panelPlace.y + 60});
    if (teaching) leave->alpha = 0;

    confirm_ = dimmedGroup(stage_, layer);
    auto question = confirm_->add(stage_.assets().picture(downloaded("fightScene/pausemenu/leavesure.png")));
    question->setPosition(panelPlace);
    // One handler serves both answers and tells them apart by the button's id: "0" leaves,
    // anything else goes back to the menu. The ids given to makeButton below must keep to this.
    const auto answer = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) sounds_.play("buttonAudio");
        if (event.phase != TouchPhase::ended) return true;
        if (event.target->id == "0") {
            actions_.leave();
        } else {
            ask(false);
        }
        return true;
    };
    auto sure = confirm_->add(makeButton(stage_.assets(), "button/sure.png", "button/surep.png", "0", answer));
    sure->setPosition({panelPlace.x + 80, panelPlace.y + 115});
    auto cancel = confirm_->add(makeButton(stage_.assets(), "button/cancel.png", "button/cancelp.png", "1", answer));
    cancel->setPosition({panelPlace.x - 80, panelPlace.y + 115});
}

void PauseMenu::show(bool on) {
    menu_->alpha = on ? 1 : 0;
    if (on) menu_->toFront();
    // Hiding the menu also drops an open question. Showing it leaves the question's alpha alone.
    if (!on) confirm_->alpha = 0;
}

// Exactly one of the two groups is visible after this. While the question is up, shown() answers
// false and asking() true, so a caller that wants to know whether the game is paused has to look
// at both.
void PauseMenu::ask(bool on) {
    confirm_->alpha = on ? 1 : 0;
    menu_->alpha = on ? 0 : 1;
    if (on) confirm_->toFront();
}

void HelpPage::build(Group& layer, Language language) {
    page_ = layer.add(std::make_shared<Group>());
    auto picture = page_->add(stage_.assets().picture(downloaded("fightScene/hint.png")));
    picture->setPosition({288, 512});
    auto text = stage_.assets().text(battleHelpText(language),
                                     {.size = 25, .color = Color::rgb(0xffffff), .bold = true, .width = 510});
    text->anchor = {0, 0};
    text->setPosition({33, 1024 * 0.385});  // Inside the help panel's frame.
    // The points fill a box 400 high; a language whose points run longer shrinks to it.
    const double height = text->size().height;
    // Text 500 high is scaled by 400 / 500 = 0.8. Text that already fits keeps its size, and the
    // top left anchor keeps the first line in place either way.
    if (height > helpHeight) text->setScale(helpHeight / height);
    page_->add(text);
    // Under the panel's title, the way back; around the panel, the numbers on what each point explains.
    page_->add(stage_.assets().picture(downloaded("fightScene/hintclose.png")))->setPosition({288, 1024 * 0.385 - 50});
    // The place in helpMarks picks the picture: entry 0 gets hintmark1.png, entry 5 hintmark6.png.
    // Reordering the table would put the wrong number on a point.
    for (std::size_t n = 0; n < helpMarks.size(); ++n) {
        auto mark = stage_.assets().picture(downloaded(fmt::format("fightScene/hintmark{}.png", n + 1)));
        mark->setPosition(helpMarks[n]);
        page_->add(mark);
    }
    page_->alpha = 0;
    page_->onTouch = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) {
            // Hidden before the callback runs, so shown() is already false for whatever closed_
            // does.
            page_->alpha = 0;
            closed_();
        }
        return true;
    };
}

void HelpPage::show() {
    page_->alpha = 1;
    page_->toFront();
}

}  // namespace fivefold
