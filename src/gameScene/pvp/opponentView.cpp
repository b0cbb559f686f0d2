/*
 * Shows one opponent at a time in a window that is built once, hidden, and then refilled. show
 * sets the name, the level and a new face picture and brings the group to the front; hide drops
 * the face again. Start and refresh just call their action and leave the view open, while return
 * hides the view before it reports closed.
 */
#include "gameScene/pvp/opponentView.h"

#include "engine/display/assets.h"
#include "engine/stage/stage.h"
#include "gameScene/fight/fightFonts.h"
#include "gameScene/fight/sheetShelf.h"
#include "gameScene/pvp/backdrop.h"

namespace fivefold {
namespace {

// In the middle of the world map's column; the face between the front panel's two gold rules.
constexpr Point centre{247, 512};
constexpr Point faceAt{247, 478};

bool swallow(const TouchEvent&) {
    return true;
}

}  // namespace

OpponentView::OpponentView(Stage& stage, const BitmapText& fonts, Group& layer, Actions actions)
    : stage_(stage), actions_(std::move(actions)) {
    Assets& assets = stage.assets();
    group_ = layer.add(std::make_shared<Group>());
    addBackdrop(assets, *group_, "black.png");
    group_->add(assets.picture(downloaded("pvp/menu/back.png")))->setPosition(centre);
    // Stays empty until show puts a face into it. Its place between the back and front pictures
    // keeps each new face behind the front panel without reordering the group.
    head_ = group_->add(std::make_shared<Group>());
    auto front = group_->add(assets.picture(downloaded("pvp/menu/bg.png")));
    front->setPosition(centre);
    front->onTouch = swallow;
    // `act` points into actions_, so the action is looked up at the tap and an empty one is
    // ignored. The view must therefore stay at its address while its buttons exist.
    auto button = [&](const char* file, const char* pressed, const char* id, Point at, std::function<void()>* act) {
        auto made =
            group_->add(makeButton(assets, downloaded(file), downloaded(pressed), id, [act](const TouchEvent& e) {
                if (e.phase == TouchPhase::ended && *act) (*act)();
                return true;
            }));
        made->setPosition(at);
        return made;
    };
    start_ = button("pvp/menu/start.png", "pvp/menu/startp.png", "start", {350, 745}, &actions_.start);
    refresh_ = button("pvp/menu/refresh.png", "pvp/menu/refreshp.png", "refresh", {144, 745}, &actions_.refresh);
    // Lies at the same place as the refresh button and is added after it. show changes just its
    // alpha: 1 for a revenge, 0 otherwise.
    refreshBlocker_ = group_->add(assets.picture(downloaded("pvp/menu/refreshn.png")));
    refreshBlocker_->setPosition({144, 745});
    refreshBlocker_->onTouch = swallow;
    refreshBlocker_->alpha = 0;
    // The return button answers the touch as it begins.
    return_ =
        group_->add(makeButton(assets, downloaded("cardInformation/return.png"),
                               downloaded("cardInformation/returnpress.png"), "return", [this](const TouchEvent& e) {
                                   // Later phases of the same touch are still taken, but do not
                                   // close the view a second time.
                                   if (e.phase != TouchPhase::began) return true;
                                   hide();
                                   if (actions_.closed) actions_.closed();
                                   return true;
                               }));
    return_->setPosition({70, 190});
    name_ = group_->add(assets.text(
        "", {.size = 30, .color = Color::rgb(0xffffff), .bold = true, .align = Align::centre, .outline = 2}));
    name_->setPosition({centre.x, 625});
    level_ = group_->add(fontText(assets, fonts, "whitefont", ""));
    level_->anchor = {0.5, 0.5};
    level_->setScale(0.9);
    level_->setPosition({centre.x, 668});
    group_->visible = false;
}

void OpponentView::show(const PvpTeam& opponent, bool revenge) {
    refreshBlocker_->alpha = revenge ? 1 : 0;
    name_->setText(opponent.name);
    level_->setText(std::to_string(opponent.lv));
    // show may run again without hide in between, for a new opponent; the old face would otherwise
    // stay under the new one.
    if (face_) face_->removeSelf();
    face_ = head_->add(stage_.assets().picture(downloaded("faceme/" + opponent.head() + ".png")));
    face_->setPosition(faceAt);
    group_->visible = true;
    group_->toFront();
}

void OpponentView::hide() {
    if (face_) face_->removeSelf();
    // Emptying the handle makes the tests on face_ skip a picture that has already been removed,
    // so hide can be called twice.
    face_ = {};
    group_->visible = false;
}

}  // namespace fivefold
