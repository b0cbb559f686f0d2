/*
 * Builds the hint panel once, as a group of a background picture and two texts in the stage's
 * front layer, and afterwards only changes the texts. Drawing a hint and showing the panel are
 * separate, so a caller can refresh it while it is hidden.
 */
#include "gameScene/shared/hintPanel.h"

#include <string>

#include "engine/stage/stage.h"
#include "gameScene/shared/layout.h"

namespace fivefold {

namespace {

constexpr int hintCount = 16;

}  // namespace

HintPanel::HintPanel(Stage& stage, const Catalogue& catalogue) : catalogue_(catalogue) {
    Assets& assets = stage.assets();
    group_ = stage.front().add(make<Group>());
    auto panel = group_->add(assets.picture("hint/bg.png"));
    panel->setPosition(layout::centre);
    // Both texts hang from their top-left corner, over the panel's right part.
    title_ = group_->add(assets.text("", {.size = 26, .color = {1, 0.3f, 0, 1}, .bold = true, .width = 240}));
    title_->anchor = {0, 0};
    title_->setPosition({layout::centre.x - 65, layout::centre.y - 173});
    note_ = group_->add(assets.text("", {.size = 26, .color = {1, 1, 1, 1}, .bold = true, .width = 270}));
    note_->anchor = {0, 0};
    note_->setPosition({layout::centre.x - 40, layout::centre.y - 115});
    group_->alpha = 0;
}

void HintPanel::refreshHint(Random& random, Language language) {
    const int drawn = random.between(1, hintCount);
    // Drawing the number already held moves on by one instead of drawing again: with hintNum 5, a
    // drawn 5 gives 6.
    hintNum = drawn == hintNum ? hintNum + 1 : drawn;
    title_->visible = note_->visible = true;
    const auto hint = catalogue_.getHint("h" + std::to_string(hintNum), language);
    // Without an entry both texts keep their former words, though hintNum has already changed.
    if (!hint) return;
    title_->setText(hint->title);
    note_->setText(hint->content);
}

}  // namespace fivefold
