/*
 * Lays a dimmed backdrop and three language buttons over the stage's front group. A release on a
 * button hides the group and then passes the choice to `onChoice_`; the group is kept, so `show`
 * can raise it again.
 */
#include "gameScene/frontpage/languageChooser.h"

#include <string>

#include "engine/stage/stage.h"
#include "engine/widget/pushButton.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {

namespace {

constexpr double firstButtonY = layout::centre.y - 90;  // Below the star of "language/bg.png".
constexpr double buttonStep = 110;

}  // namespace

LanguageChooser::LanguageChooser(Stage& stage, std::function<void(Language)> onChoice)
    : onChoice_(std::move(onChoice)) {
    Assets& assets = stage.assets();
    group_ = stage.front().add(make<Group>());
    group_->add(dimmedBackdrop(assets));
    group_->add(assets.picture("language/bg.png"))->setPosition(layout::centre);
    const auto onButton = [this](const TouchEvent& event) {
        if (event.phase != TouchPhase::ended) return true;
        // The id is the digit set in the loop below, so the values of `Language` must match the
        // numbers in the picture names. Code 2 uses "language/2.png" and sits at `firstButtonY` +
        // 110.
        const Language language = static_cast<Language>(std::stoi(event.target->id));
        group_->visible = false;
        onChoice_(language);
        return true;
    };
    for (int code = 1; code <= 3; ++code) {
        const std::string id = std::to_string(code);
        auto button =
            group_->add(makeButton(assets, "language/" + id + ".png", "language/n" + id + ".png", id, onButton));
        button->setPosition({layout::centreX, firstButtonY + (code - 1) * buttonStep});
    }
    group_->visible = false;
}

void LanguageChooser::show() {
    group_->visible = true;
    group_->toFront();
}

}  // namespace fivefold
