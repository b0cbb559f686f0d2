#include "gameScene/shared/updateView.h"

#include <algorithm>
#include <string>

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "engine/widget/pushButton.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {

namespace {

constexpr double barWidth = 333;  // Of the fill "update/dn.png"; its mask slides by this much from empty to full.
constexpr double barY = 860;

}  // namespace

UpdateView::UpdateView(Stage& stage) {
    Assets& assets = stage.assets();
    group_ = stage.front().add(make<Group>());
    // A black screen: nothing of the game shows or takes a touch while a package is offered or comes.
    auto black = group_->add(assets.picture("black.png"));
    black->anchor = {0, 0};
    black->onTouch = blockTouch;

    offer_ = group_->add(make<Group>());
    offer_->add(assets.picture("update/check.png"))->setPosition(layout::centre);
    const auto onButton = [this](const TouchEvent& event) {
        if (event.phase != TouchPhase::ended) return true;
        if (event.target->id == "ok") {
            offer_->visible = false;
            progress_->visible = true;
            setProgress(0, "");
            if (onOk_) onOk_();
        } else {
            hide();
            if (onCancel_) onCancel_();
        }
        return true;
    };
    auto ok = offer_->add(makeButton(assets, "button/sure.png", "button/surep.png", "ok", onButton));
    ok->setPosition({layout::centreX + 100, layout::centre.y + 210});
    auto cancel = offer_->add(makeButton(assets, "button/cancel.png", "button/cancelp.png", "cancel", onButton));
    cancel->setPosition({layout::centreX - 100, layout::centre.y + 210});  // Cancel on the left, as in every dialog.

    progress_ = group_->add(make<Group>());
    progress_->add(assets.picture("update/bg.png"))->setPosition({layout::centreX, barY});
    fill_ = progress_->add(assets.picture("update/dn.png"));
    fill_->setPosition({layout::centreX, barY});
    percent_ = progress_->add(assets.text("", {.size = 24, .color = {1, 1, 1, 1}, .bold = true, .outline = 2}));
    percent_->setPosition({layout::centreX, barY - 44});
    progress_->visible = false;
    group_->visible = false;
}

void UpdateView::show(std::function<void()> onOk, std::function<void()> onCancel) {
    onOk_ = std::move(onOk);
    onCancel_ = std::move(onCancel);
    offer_->visible = true;
    progress_->visible = false;
    group_->visible = true;
    group_->toFront();
}

void UpdateView::setProgress(double share, const std::string& text) {
    share = std::clamp(share, 0.0, 1.0);
    // The fill shows from its left edge as far as the share: a clip of its width, slid left by what is missing.
    fill_->mask = Mask::clip({barWidth, 40}, {-barWidth * (1 - share), 0});
    percent_->setText(text);
}

void UpdateView::hide() {
    group_->visible = false;
}

}  // namespace fivefold
