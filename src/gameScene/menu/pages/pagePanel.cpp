/*
 * Builds a panel once, as a hidden group of touch blocker, backdrop, picture, title, body and OK
 * button, then only shows and hides it. The OK button and the owner both close it through close(),
 * which tells the owner's callback.
 */
#include "gameScene/menu/pages/pagePanel.h"

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "gameScene/shared/layout.h"

namespace fivefold {
namespace {

constexpr double titleY = 180;

}  // namespace

PagePanel::PagePanel(Stage& stage, Group& layer, std::string_view picture, double okY, double x, PanelOk ok, double y,
                     std::string_view backdrop) {
    Assets& assets = stage.assets();
    group_ = layer.add(std::make_shared<Group>());
    // The whole screen swallows touches either way.
    auto blocker = group_->add(makeBlocker());
    blocker_ = blocker;
    if (backdrop.empty()) {
        blocker->fill = Color::rgb(0x000000, 0.7F);
    } else {
        auto dim = group_->add(assets.picture(backdrop));
        dim->anchor = {0.5, 1};
        dim->setPosition({Stage::contentSize.width / 2, Stage::contentSize.height});
        dim->alpha = 0.7;
    }
    group_->add(assets.picture(picture))->setPosition({x, y});
    title_ = addCaption(stage, *group_, "", {x, titleY}, 30);
    body_ = group_->add(std::make_shared<Group>());
    ok_ = group_->add(
        makeButton(assets, ok.picture, ok.pressed, "ok", [this, closesOn = ok.closesOn](const TouchEvent& event) {
            // Only the chosen phase closes; the other phases are still taken, so nothing beneath
            // the button hears them.
            if (event.phase == closesOn) close();
            return true;
        }));
    ok_->setPosition({x, okY});
    group_->visible = false;
}

void PagePanel::setDim(float alpha) {
    // With a backdrop picture this fill lies beneath the picture, whose own alpha stays at 0.7.
    if (auto blocker = blocker_.lock()) blocker->fill = Color::rgb(0x000000, alpha);
}

float PagePanel::dim() const {
    auto blocker = blocker_.lock();
    return blocker ? blocker->fill.alpha : 0;
}

void PagePanel::open(std::string_view title) {
    title_->setText(title);
    group_->visible = true;
    // Panels can share a layer, so the one opened last must come over its siblings.
    group_->toFront();
}

void PagePanel::close() {
    if (!group_->visible) return;
    // Hidden before the callback runs, so a handler that asks isOpen() gets false and one that
    // calls close() again returns at once.
    group_->visible = false;
    if (closed) closed();
}

Handle<Text> addCaption(Stage& stage, Group& group, std::string_view text, Point at, double size, double width) {
    auto caption = group.add(stage.assets().text(
        text, {.size = size, .color = Color::rgb(0xffffff), .width = width, .align = Align::centre, .outline = 2}));
    caption->setPosition(at);
    return caption;
}

}  // namespace fivefold
